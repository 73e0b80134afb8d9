// The boot as it runs on the desktop: the drive lights click and take their
// time, and a menu event while the boot waits for the user ends it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/preset.h"
#include "dos/programs_test_lab.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "shell/shell.h"
#include "support/virus_lab.h"
#include "virus/engine.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

std::vector<std::string> MemoryListing(Lab& lab) {
  std::vector<std::string> names;
  for (std::string name = lab.memory().FirstResident(); !name.empty(); name = lab.memory().NextResident()) {
    names.push_back(name);
  }
  return names;
}

const std::vector<std::string> kBootTail = {"", "  Booting ...", "", "restricted simulation of DOS 3.2", ""};

// Switching a drive light clicks: 40 ms for on, 20 ms for off.
constexpr int kOn = 40;
constexpr int kOff = 20;
// Three lights on and three off around 2600 ms of waiting.
constexpr int kLightShowMs = 2600 + 3 * kOn + 3 * kOff;
// One flicker of the hard disk: 50 to 149 ms on, 30 to 89 ms off.
constexpr int kFlickerMinMs = kOn + 50 + kOff + 30;
constexpr int kFlickerMaxMs = kOn + 149 + kOff + 89;

std::string PromptRow(Lab& lab) {
  auto& console = lab.console();
  return console.RowText(console.CursorRow());
}

TEST(BootCold, CountsTheMemoryBootsFromTheHardDiskAndShowsThePrompt) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  fsys::SimDisk& hardDisk = *t.lab.fs().hardDisk;
  hardDisk.SetCurrentDir(hardDisk.root->subdirs.RingFirst()->shared_from_this());
  t.lab.fs().currentDrive = 'A';

  t.lab.dos().ColdBoot();

  std::vector<std::string> expected;
  for (int kb = 20; kb <= 640; kb += 20) {
    char row[40];
    std::snprintf(row, sizeof row, "    Memory size : %4d", kb);
    expected.emplace_back(row);
  }
  expected.insert(expected.end(), kBootTail.begin(), kBootTail.end());
  EXPECT_EQ(t.Rows(), expected);
  EXPECT_EQ(PromptRow(t.lab), "C:\\> ");
  EXPECT_EQ(t.lab.fs().currentDrive, 'C');
  EXPECT_EQ(hardDisk.CurrentDirOf(), hardDisk.root);
  EXPECT_EQ(MemoryListing(t.lab), (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM"}));

  // 32 x 50 ms of counting, 600 ms, the lights, then 13 random flickers.
  const auto ms = t.platform.ElapsedMs();
  EXPECT_GE(ms, 1600 + 600 + kLightShowMs + 13 * kFlickerMinMs);
  EXPECT_LE(ms, 1600 + 600 + kLightShowMs + 13 * kFlickerMaxMs);
}

TEST(BootWarm, BootsWithoutTheMemoryCount) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  t.lab.dos().WarmBoot();
  EXPECT_EQ(t.Rows(), kBootTail);
  const auto ms = t.platform.ElapsedMs();
  EXPECT_GE(ms, kLightShowMs + 13 * kFlickerMinMs);
  EXPECT_LE(ms, kLightShowMs + 13 * kFlickerMaxMs);
}

TEST(BootFloppy, ASystemFloppyInDriveABootsFromIt) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  InsertFloppy(t.lab.fs(), *t.lab.fs().Floppy(1));
  t.lab.dos().WarmBoot();
  EXPECT_EQ(t.Rows(), kBootTail);
  EXPECT_EQ(t.lab.fs().currentDrive, 'A');
  EXPECT_EQ(PromptRow(t.lab), "A:\\> ");
  // The lights, then five accesses of drive A: at 800 ms.
  EXPECT_EQ(t.platform.ElapsedMs(), kLightShowMs + 5 * (kOn + 800 + kOff));
}

TEST(BootFloppy, AMenuEventAtTheRefusalEndsTheBoot) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  InsertFloppy(t.lab.fs(), *t.lab.fs().Floppy(3));
  t.platform.SetInputSource([&] {
    shell::DoMenuCommand(shell, shell::menu::kState, shell::menu::kWarmBoot);
    t.platform.PushKey(13);
    return true;
  });
  t.lab.dos().WarmBoot();
  ASSERT_FALSE(t.Rows().empty());
  EXPECT_EQ(t.Rows().back(), "Replace and strike RETURN when ready");
  EXPECT_TRUE(MemoryListing(t.lab).empty());
}

// Found by the monkey run: Off chosen while the virus of the hard disk's boot
// sector was at work (there its damage asked for a cake); the boot went on,
// and the switched-off PC listed IBMIO.SYS and IBMDOS.SYS. Here the trace
// box of the virus is where the menu event comes.
TEST(BootWarm, AMenuEventWhileTheBootSectorsVirusActsEndsTheBoot) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  t.lab.trace.SetTraceMode(true);
  const auto& entry = quorix::testing::UseVirus(
      t.lab, quorix::testing::TestVirus("Bootvirus", {virus::VirusFeature::HardDiskBootInfector},
                                        virus::SizeNotApplicable));
  t.lab.virus().PlantVirus(entry, *t.lab.fs().hardDisk, nullptr);
  bool offChosen = false;
  t.platform.SetInputSource([&] {
    if (!offChosen) shell::DoMenuCommand(shell, shell::menu::kState, shell::menu::kStateOff);
    offChosen = true;
    t.platform.PushKey(platform::key::kEnter);
    return true;
  });
  t.lab.dos().WarmBoot();
  EXPECT_TRUE(offChosen);
  EXPECT_TRUE(MemoryListing(t.lab).empty());
  for (const auto& row : t.Rows()) EXPECT_EQ(row.find("Booting"), std::string::npos) << row;
}

TEST(BootInterpreter, WithoutCommandComTheMachineHangsUntilAMenuEvent) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  fsys::FileSystem& fs = t.lab.fs();
  fsys::SimDir& root = *fs.hardDisk->root;
  auto command = fs.FindFile(fsys::FileName83::Make("COMMAND", "COM"), root);
  ASSERT_TRUE(command);
  ASSERT_TRUE(fs.DeleteFile(*command, root));

  const std::vector<std::string> typed = {"DIR", "VER", "C:"};
  std::size_t next = 0;
  t.platform.SetInputSource([&] {
    if (next == typed.size()) {
      shell::DoMenuCommand(shell, shell::menu::kState, shell::menu::kColdBoot);
    } else {
      t.platform.PushText(typed[next++]);
    }
    t.platform.PushKey(13);
    return true;
  });
  t.lab.dos().WarmBoot();

  std::vector<std::string> expected = {"", "  Booting ...", "", "Wrong or missing: command interpreter"};
  expected.insert(expected.end(), typed.begin(), typed.end());
  expected.emplace_back("");  // the line ended by the menu event
  EXPECT_EQ(t.Rows(), expected);
  EXPECT_EQ(next, typed.size());
  EXPECT_EQ(MemoryListing(t.lab), (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS"}));
}

}  // namespace
}  // namespace quorix::dos
