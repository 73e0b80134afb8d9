#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/monkey/lab_invariants.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "shell/program.h"
#include "support/shell_test_lab.h"

namespace quorix::monkey {
namespace {

// A booted program at its first prompt; the check runs there, and the
// program then quits.
template <class AtPrompt>
void AtFirstPrompt(AtPrompt atPrompt) {
  testing::ShellTestLab t;
  bool ran = false;
  t.platform.SetInputSource([&] {
    if (!ran) atPrompt(t);
    ran = true;
    return false;
  });
  shell::RunProgram(t.shell);
  EXPECT_TRUE(ran);
}

TEST(LabInvariants, HoldOnAFreshlyBootedMachine) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    std::set<std::string> names;
    CollectProgramNames(t.lab, names);
    EXPECT_EQ(CheckDisks(t.lab), std::nullopt);
    EXPECT_EQ(CheckFloppies(t.shell), std::nullopt);
    EXPECT_EQ(CheckMemory(t.shell, names), std::nullopt);
    EXPECT_EQ(names.count("SONG"), 1u);
  });
}

TEST(LabInvariants, FreeSpaceThatDoesNotAddUpIsNamed) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    // A file that grew behind the disk's back.
    t.lab.fs().Floppy(2)->root->files.RingFirst()->size += 1;
    const auto broken = CheckDisks(t.lab);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("floppy 2"), std::string::npos) << *broken;
  });
}

TEST(LabInvariants, ACurrentDirectoryOutsideItsTreeIsNamed) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    auto& hardDisk = *t.lab.fs().hardDisk;
    auto elsewhere = t.lab.fs().Floppy(3)->root;
    hardDisk.SetCurrentDir(elsewhere);
    const auto broken = CheckDisks(t.lab);
    hardDisk.SetCurrentDir(hardDisk.root);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("current directory of the hard disk"), std::string::npos) << *broken;
  });
}

TEST(LabInvariants, AFloppyInTheDriveThatTheDesktopLeftAtHomeIsNamed) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    dos::InsertFloppy(t.lab.fs(), *t.lab.fs().Floppy(4));
    const auto broken = CheckFloppies(t.shell);
    dos::EjectFloppy(t.lab.fs(), *t.lab.fs().Floppy(4));
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("drive A: holds floppy 4"), std::string::npos) << *broken;
  });
}

TEST(LabInvariants, AResidentNobodyLoadedAndASecondInterpreterAreNamed) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    std::set<std::string> names;
    CollectProgramNames(t.lab, names);
    auto& memory = t.lab.memory();
    memory.LoadResident("GHOST TSR", memory::Residence::Tsr);
    auto broken = CheckMemory(t.shell, names);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("GHOST TSR"), std::string::npos) << *broken;
    memory.UnloadResident("GHOST TSR");

    memory.LoadResident("COMMAND.COM (infected)", memory::Residence::Tsr);
    broken = CheckMemory(t.shell, names);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("COMMAND.COM twice"), std::string::npos) << *broken;
    memory.UnloadResident("COMMAND.COM (infected)");

    memory.LoadResident("NOSUCH.COM", memory::Residence::Running);
    broken = CheckMemory(t.shell, names);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("NOSUCH.COM"), std::string::npos) << *broken;
    memory.UnloadResident("NOSUCH.COM");

    memory.LoadResident("SONG.COM", memory::Residence::Running);
    EXPECT_EQ(CheckMemory(t.shell, names), std::nullopt);
    memory.UnloadResident("SONG.COM");
  });
}

}  // namespace
}  // namespace quorix::monkey
