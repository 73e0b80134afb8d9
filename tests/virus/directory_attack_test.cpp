// The directory virus: its sector, the free space, and which programs of the
// touched directory and the ones above it it claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_lab.h"
#include "support/free_space.h"

namespace quorix::virus::testing {
namespace {

VirusEntry DirectoryVirus() {
  return TestVirus("Dirvir", {VF::DirectoryInfector, VF::ComInfector, VF::ExeInfector}, 1024);
}

void NoRoutine(dos::Pc&, const CommandArgs&, bool) {}

// C:\WORK with files on both sides of 2048 bytes, current on C:.
struct DirLab : EngineLab {
  DirLab() {
    Type("MD \\WORK");
    Type("CD \\WORK");
    auto work = Dir("\\WORK");
    exact = AddFile(*work, "EXACT.COM", 2048, NoRoutine);
    shortFile = AddFile(*work, "SHORT.EXE", 2047, NoRoutine);
    batch = AddFile(*work, "BIG.BAT", 4096, NoRoutine);
    carrier = AddFile(*work, "CARRIER.COM", 3000, NoRoutine);
  }
  std::shared_ptr<fsys::SimFile> exact, shortFile, batch, carrier;
};

TEST(DirectoryAttack, ClaimsProgramsOfAtLeast2048BytesFromTheRootDownTakingOnlyItsSector) {
  DirLab t;
  t.Plant(DirectoryVirus(), t.carrier);
  EXPECT_TRUE(t.carrier->Infected());
  EXPECT_EQ(t.carrier->Growth(), 0);
  const std::int32_t freeBefore = t.hardDisk().FreeBytes();
  t.boxes.clear();
  t.Type("CARRIER");

  EXPECT_TRUE(t.hardDisk().DirVirusInfected());
  EXPECT_TRUE(t.hardDisk().DirVirusSectorHeld());
  EXPECT_TRUE(t.hardDisk().DirVirusActive());
  EXPECT_EQ(t.hardDisk().FreeBytes(), freeBefore - 256);
  EXPECT_TRUE(t.exact->Infected());
  EXPECT_EQ(t.exact->TotalSize(), 2048);
  EXPECT_FALSE(t.shortFile->Infected());
  EXPECT_FALSE(t.batch->Infected());
  EXPECT_TRUE(t.File("\\", "SONG.COM")->Infected());        // in the root above
  EXPECT_FALSE(t.File("\\DOS", "FORMAT.COM")->Infected());  // no sub-directory of the chain

  std::vector<std::string> searched;
  for (const auto& box : t.boxes)
    if (box[1] == "Searching in") searched.push_back(box[2]);
  EXPECT_EQ(searched, (std::vector<std::string>{"C:\\", "C:\\WORK"}));
  EXPECT_EQ(t.BoxesSaying("Dirvir infects sector"), 1u);
  EXPECT_EQ(t.BoxesSaying("Infecting C:\\WORK\\EXACT.COM"), 1u);

  // DIR shows the victims with their own sizes.
  bool listed = false;
  for (const auto& row : t.Type("DIR"))
    if (row.rfind("EXACT", 0) == 0) listed = row.find("2048") != std::string::npos;
  EXPECT_TRUE(listed);
}

TEST(DirectoryAttack, ADiskWithoutRoomForTheSectorOrTheGrowthIsLeftAsItWas) {
  DirLab t;
  t.Plant(DirectoryVirus(), t.carrier);
  quorix::testing::LeaveFree(t.fs(), t.hardDisk(),
                             100);  // no room for the sector, none for the victims either
  t.Type("CARRIER");
  EXPECT_FALSE(t.hardDisk().DirVirusSectorHeld());
  EXPECT_FALSE(t.hardDisk().DirVirusInfected());
  EXPECT_FALSE(t.exact->Infected());
  EXPECT_EQ(t.hardDisk().FreeBytes(), 100);
}

TEST(DirectoryAttack, AResidentDirectoryVirusStrikesWhereTheDosWorks) {
  DirLab t;
  t.lab.trace.SetTraceMode(false);
  VirusEntry entry = DirectoryVirus();
  entry.Set(VF::Resident, true);
  t.Plant(entry, t.carrier);
  t.Type("CARRIER");
  ASSERT_TRUE(t.engine().IsResident());
  EXPECT_FALSE(t.File("\\DOS", "FORMAT.COM")->Infected());
  t.Type("DIR \\DOS");
  EXPECT_TRUE(t.File("\\DOS", "FORMAT.COM")->Infected());
  // An unknown command lets it strike in C:\DOS (here nothing new is left).
  t.boxes.clear();
  t.lab.trace.SetTraceMode(true);
  const auto rows = t.Type("NOSUCH");
  EXPECT_EQ(t.BoxesSaying("Resident virus becoming active"), 1u);
  EXPECT_EQ(rows.back(), "Bad command or file name");
}

TEST(DirectoryAttack, ACopyOfAClaimedFileIsTheVirusItselfUntilItIsResident) {
  DirLab t;
  t.lab.trace.SetTraceMode(false);
  t.Plant(DirectoryVirus(), t.carrier);
  t.Type("CARRIER");
  ASSERT_TRUE(t.exact->Infected());
  const auto copy = t.engine().CopyOf(*t.exact);
  EXPECT_EQ(copy->TotalSize(), 1024);
  // Run, the bare copy is the virus: it acts and the program does not run.
  t.Type("COPY EXACT.COM BARE.COM");
  const auto bare = t.File("\\WORK", "BARE.COM");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->TotalSize(), 1024);
  const int count = t.engine().ActivationCount();
  t.Type("BARE");
  EXPECT_EQ(t.engine().ActivationCount(), (count + 1) % 5);
}

}  // namespace
}  // namespace quorix::virus::testing
