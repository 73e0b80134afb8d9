#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/boot.h"
#include "dos/dos.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "programs_test_lab.h"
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

std::string PromptRow(Lab& lab) {
  auto& console = lab.console();
  return console.RowText(console.CursorRow());
}

TEST(BootFloppy, ANonSystemFloppyIsRefusedUntilItIsTakenOut) {
  ProgramsLab t;
  fsys::SimDisk& floppy3 = *t.lab.fs().Floppy(3);
  InsertFloppy(t.lab.fs(), floppy3);
  int asked = 0;
  t.platform.SetInputSource([&] {
    // Enter twice with the floppy still in, then take it out and press Enter.
    if (++asked == 3) EjectFloppy(t.lab.fs(), floppy3);
    t.platform.PushKey(13);
    return asked <= 3;
  });
  t.lab.dos().WarmBoot();

  const std::vector<std::string> refusal = {"", "Non-System disk or disk error",
                                            "Replace and strike RETURN when ready"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), refusal.begin(), refusal.end());
  expected.insert(expected.end(), kBootTail.begin(), kBootTail.end());
  EXPECT_EQ(t.Rows(), expected);
  EXPECT_EQ(t.lab.fs().currentDrive, 'C');
  EXPECT_EQ(asked, 3);
}

TEST(BootFloppy, ASystemFloppyPutInForTheRefusedOneBootsFromDriveA) {
  ProgramsLab t;
  fsys::SimDisk& floppy3 = *t.lab.fs().Floppy(3);
  InsertFloppy(t.lab.fs(), floppy3);
  bool swapped = false;
  t.platform.SetInputSource([&] {
    if (swapped) return false;
    swapped = true;
    EjectFloppy(t.lab.fs(), floppy3);  // on the desktop, while the boot waits
    InsertFloppy(t.lab.fs(), *t.lab.fs().Floppy(2));
    t.platform.PushKey(13);
    return true;
  });
  t.lab.dos().WarmBoot();
  std::vector<std::string> expected = {"", "Non-System disk or disk error",
                                       "Replace and strike RETURN when ready"};
  expected.insert(expected.end(), kBootTail.begin(), kBootTail.end());
  EXPECT_EQ(t.Rows(), expected);
  EXPECT_EQ(t.lab.fs().currentDrive, 'A');
  EXPECT_EQ(PromptRow(t.lab), "A:\\> ");
}

TEST(BootInterpreter, AnInfectedCommandComIsLoadedAsInfected) {
  ProgramsLab t;
  fsys::FileSystem& fs = t.lab.fs();
  fs.hardDisk->InfectFile(*fs.FindFile(fsys::FileName83::Make("COMMAND", "COM"), *fs.hardDisk->root), 0);
  t.lab.dos().ColdBoot();
  EXPECT_TRUE(t.lab.virus().InterpreterInfected());
  EXPECT_EQ(MemoryListing(t.lab),
            (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM (infected)"}));
}

// The flag means the interpreter that the last boot loaded: a warm boot that
// loads a clean COMMAND.COM (after SYS or a cleaning) leaves no infected one
// in memory, whichever disk it boots from.
TEST(BootInterpreter, ABootThatLoadsACleanCommandComLeavesNoInfectedInterpreter) {
  for (const bool fromFloppy : {false, true}) {
    ProgramsLab t;
    fsys::FileSystem& fs = t.lab.fs();
    auto command = fs.FindFile(fsys::FileName83::Make("COMMAND", "COM"), *fs.hardDisk->root);
    fs.hardDisk->InfectFile(*command, 0);
    t.lab.dos().ColdBoot();
    ASSERT_TRUE(t.lab.virus().InterpreterInfected());

    if (fromFloppy) {
      InsertFloppy(t.lab.fs(), *fs.Floppy(1));
    } else {
      fs.hardDisk->DisinfectFile(*command, fsys::Exactness::Exact);
    }
    t.lab.dos().WarmBoot();
    EXPECT_FALSE(t.lab.virus().InterpreterInfected()) << fromFloppy;
    EXPECT_EQ(MemoryListing(t.lab), (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM"}))
        << fromFloppy;
  }
}

TEST(BootDrive, TheBootDriveIsTheDriveTheDosLastWorkedOn) {
  ProgramsLab t;
  fsys::SimDisk& floppy1 = *t.lab.fs().Floppy(1);
  InsertFloppy(t.lab.fs(), floppy1);
  t.lab.dos().WarmBoot();
  EXPECT_EQ(t.lab.virus().LastAccessedDrive(), 'A');
  EjectFloppy(t.lab.fs(), floppy1);
  t.lab.dos().WarmBoot();
  EXPECT_EQ(t.lab.virus().LastAccessedDrive(), 'C');
}

TEST(BootOff, SwitchingOffEmptiesMemoryAndScreen) {
  ProgramsLab t;
  t.lab.dos().ColdBoot();
  testing::PlantResidentVirus(t.lab);
  t.lab.dos().SwitchOff();
  EXPECT_TRUE(MemoryListing(t.lab).empty());
  EXPECT_FALSE(t.lab.virus().IsResident());
  auto& console = t.lab.console();
  for (int row = 1; row <= console.Rows(); ++row) EXPECT_EQ(console.RowText(row), "") << row;
}

TEST(BootCold, MemoryIsEmptyWhenTheTraceSaysTheVirusIsRemoved) {
  // Found by the monkey run: the cold boot took the virus out of the engine
  // and said so in the trace box, while main memory still listed it until
  // the warm boot after the count.
  ProgramsLab t;
  bool booting = false;
  std::vector<std::vector<std::string>> listings;  // what memory held at each box of the boot
  t.platform.SetInputSource([&] {
    if (booting) listings.push_back(MemoryListing(t.lab));
    t.platform.PushKey(platform::key::kEnter);  // the box goes
    return true;
  });
  t.lab.dos().ColdBoot();
  testing::PlantResidentVirus(t.lab);
  ASSERT_TRUE(t.lab.virus().IsResident());
  booting = true;
  t.lab.dos().ColdBoot();
  ASSERT_FALSE(listings.empty());
  for (const auto& listing : listings) {
    for (const auto& name : listing) EXPECT_NE(name, "Resident test virus");
  }
  EXPECT_FALSE(t.lab.virus().IsResident());
}

}  // namespace
}  // namespace quorix::dos
