/*
 * Runs a booted test machine and compares what the invariant checks say with states that are sound
 * or broken on purpose. A check answers nullopt when the rule holds and otherwise a text naming
 * the fault, so the tests search that text for the culprit. The checks run inside the platform's
 * input source, called when the program wants input, because the booted state exists only while
 * RunProgram is running. AtFirstPrompt serves the tests that tamper with state directly; RunSteps
 * serves those that reach a state by typed commands. Program names have to be collected before
 * CheckMemory, which takes them as its list of known programs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/monkey/lab_invariants.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "shell/program.h"
#include "support/shell_test_lab.h"
#include "support/virus_lab.h"
#include "virus/engine.h"

namespace quorix::monkey {
namespace {

// A booted program at its first prompt; the check runs there, and the
// program then quits.
template <class AtPrompt>
void AtFirstPrompt(AtPrompt atPrompt) {
  testing::ShellTestLab t;
  bool ran = false;
  t.platform.SetInputSource([&] {
    // The flag keeps the check to one run even if input is asked for again. Returning false says
    // that no input is left, which makes the program quit and RunProgram return.
    if (!ran) atPrompt(t);
    ran = true;
    return false;
  });
  shell::RunProgram(t.shell);
  // A program that ended without asking for input would otherwise pass with nothing checked. An
  // ASSERT failing inside the lambda leaves just the lambda, so the flag is still set.
  EXPECT_TRUE(ran);
}

TEST(LabInvariants, HoldOnAFreshlyBootedMachine) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    std::set<std::string> names;
    CollectProgramNames(t.lab, names);
    EXPECT_EQ(CheckDisks(t.lab), std::nullopt);
    EXPECT_EQ(CheckFloppies(t.shell), std::nullopt);
    EXPECT_EQ(CheckMemory(t.shell, names), std::nullopt);
    EXPECT_EQ(CheckLaboratoryFile(t.shell), std::nullopt);
    // Names are collected without their extension: SONG here, although memory lists the running
    // program as SONG.COM.
    EXPECT_EQ(names.count("SONG"), 1u);
  });
}

TEST(LabInvariants, AStateTheLaboratoryFileCannotHoldIsNamed) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    virus::EngineCounters counters = t.lab.virus().Counters();
    // The counters are a copy, so the change takes effect only through RestoreCounters. Seven lies
    // outside the range 0 to 5 that the laboratory file accepts.
    counters.activationCount = 7;
    t.lab.virus().RestoreCounters(counters);
    const auto broken = CheckLaboratoryFile(t.shell);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("activations=7 is not a number from 0 to 5"), std::string::npos) << *broken;
  });
}

TEST(LabInvariants, FreeSpaceThatDoesNotAddUpIsNamed) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    // A file that grew behind the disk's back.
    t.lab.fs().Floppy(2)->root->files.RingFirst()->size += 1;
    // The file is one byte larger but the floppy's free space was not reduced to match, so used
    // and free space no longer add up.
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
    // The directory is put back before the assertions, because a failing ASSERT returns at once
    // and the program would then quit with the hard disk pointing into floppy 3.
    hardDisk.SetCurrentDir(hardDisk.root);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("current directory of the hard disk"), std::string::npos) << *broken;
  });
}

TEST(LabInvariants, AFloppyInTheDriveThatTheDesktopLeftAtHomeIsNamed) {
  AtFirstPrompt([](testing::ShellTestLab& t) {
    // This inserts the floppy in the file system alone. The desktop is not told, so the two
    // accounts of drive A: disagree until the eject below.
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
    // Unloading after each case leaves one fault at a time, so the next message can come only from
    // the resident loaded next.
    memory.UnloadResident("GHOST TSR");

    // The booted machine already has COMMAND.COM in memory. The infected form of the name counts
    // as the same program, which makes this the second interpreter.
    memory.LoadResident("COMMAND.COM (infected)", memory::Residence::Tsr);
    broken = CheckMemory(t.shell, names);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("COMMAND.COM twice"), std::string::npos) << *broken;
    memory.UnloadResident("COMMAND.COM (infected)");

    // A running program must have a name found among the collected ones; NOSUCH is not there,
    // while SONG.COM below passes because SONG is.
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

// The whole program; each step runs when the program asks for input with
// nothing queued and queues the next lines; after the last the input ends.
void RunSteps(testing::ShellTestLab& t, std::vector<std::function<void()>> steps) {
  std::size_t next = 0;
  t.platform.SetInputSource([&] {
    if (next == steps.size()) return false;
    // The index moves on before the step runs. A step may queue nothing, as those that just take a
    // reading do: the source still returns true and is asked again, and the call after the last
    // step ends the input.
    steps[next++]();
    return true;
  });
  shell::RunProgram(t.shell);
  // If steps were left over, the strings they fill would stay empty and the comparisons after the
  // run would mislead, so the cause is reported here.
  EXPECT_EQ(next, steps.size()) << "the program asked for input fewer times than the steps";
}

void TypeLine(testing::ShellTestLab& t, std::string_view line) {
  t.platform.PushText(line);
  t.platform.PushKey(platform::key::kEnter);
}

// What the checker says of the machine at this moment, and what memory lists.
std::string Checked(testing::ShellTestLab& t) {
  // The names are collected anew at each reading, since the typed commands may have put new
  // programs on the disk, such as Y.EXE.
  std::set<std::string> names;
  CollectProgramNames(t.lab, names);
  std::string listed;
  for (const auto& program : t.lab.memory().Programs()) listed += " [" + program->name + "]";
  // A sound memory reads like "holds; [IBMIO.SYS] [IBMDOS.SYS]"; the blank after the semicolon is
  // the one that starts each listed name.
  return CheckMemory(t.shell, names).value_or("holds") + ";" + listed;
}

// The system's own rules, each met in a real run: the checker must let them
// be, and still name a memory that breaks them.
TEST(LabInvariants, ARenamedCopyOfAGuardIsResidentUnderTheNameItWasStartedBy) {
  testing::ShellTestLab t;
  std::string checked;
  RunSteps(t, {[&] {
                 TypeLine(t, "COPY C:\\ANTIVIR\\RUVOVARA.EXE C:\\Y.EXE");
                 TypeLine(t, "Y");
                 TypeLine(t, "ver");
               },
               [&] { checked = Checked(t); }});
  // The copy was started as Y, so its resident part is listed as Y TSR and not under the name of
  // the file it was copied from.
  EXPECT_EQ(checked, "holds; [IBMIO.SYS] [IBMDOS.SYS] [COMMAND.COM] [Y TSR]");
}

TEST(LabInvariants, AStarTypedAsACommandRunsUnderThatName) {
  testing::ShellTestLab t;
  std::string checked;
  RunSteps(t, {[&] {
                 TypeLine(t, "MD \\CALC");
                 TypeLine(t, "COPY RECHNER.COM \\CALC");
                 TypeLine(t, "CD \\CALC");
                 TypeLine(t, "*");  // the calculator, the first program there, asks for its problem
               },
               [&] {
                 // The reading is taken while the calculator waits for its problem and is thus
                 // still in memory. The empty line is queued afterwards so that the program can go
                 // on.
                 checked = Checked(t);
                 TypeLine(t, "");
               }});
  EXPECT_EQ(checked, "holds; [IBMIO.SYS] [IBMDOS.SYS] [COMMAND.COM] [*]");
}

TEST(LabInvariants, AVirusIsListedWhileTheWatchGuardAsksWhetherItMayStay) {
  testing::ShellTestLab t;
  t.lab.trace.SetTraceMode(false);
  std::string asking, refused, unasked;
  RunSteps(t, {[&] {
                 const auto& entry = testing::UseVirus(
                     t.lab,
                     testing::TestVirus(
                         "Stayer", {virus::VirusFeature::Resident, virus::VirusFeature::ComInfector}, 500));
                 auto& hardDisk = *t.lab.fs().hardDisk;
                 const auto song = t.lab.fs().FindFile(fsys::FileName83::Make("SONG", "COM"), *hardDisk.root);
                 t.lab.virus().PlantVirus(entry, hardDisk, song.get());
                 // The guard is started before the infected SONG, so it is already resident when
                 // the virus tries to infect and to stay.
                 TypeLine(t, "RUVOVARA");
                 TypeLine(t, "SONG");
               },
               [&] {
                 // The guard first asks about the infection of another
                 // program; that write is refused.
                 TypeLine(t, "N");
               },
               [&] {
                 // The second question is open now: SONG has not finished and Stayer is listed
                 // while the answer is awaited. The N refuses it, and ver brings the program back
                 // for input, where the next step reads memory.
                 asking = Checked(t);
                 TypeLine(t, "N");
                 TypeLine(t, "ver");
               },
               [&] {
                 refused = Checked(t);
                 // Listed with no question open: the engine does not call it
                 // resident, and the checker says so.
                 t.lab.memory().UnloadResident(memory::kWatchGuardName);
                 t.lab.memory().LoadResident("Stayer", memory::Residence::Tsr);
                 unasked = Checked(t);
                 t.lab.memory().UnloadResident("Stayer");
               }});
  EXPECT_EQ(asking, "holds; [IBMIO.SYS] [IBMDOS.SYS] [COMMAND.COM] [RUVOVARA TSR] [SONG] [Stayer]");
  EXPECT_EQ(refused, "holds; [IBMIO.SYS] [IBMDOS.SYS] [COMMAND.COM] [RUVOVARA TSR]");
  EXPECT_EQ(unasked,
            "main memory lists Stayer, which the engine does not call resident; [IBMIO.SYS] [IBMDOS.SYS] "
            "[COMMAND.COM] [Stayer]");
}

}  // namespace
}  // namespace quorix::monkey
