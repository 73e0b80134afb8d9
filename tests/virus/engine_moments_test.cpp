// The engine's moments while no virus is planted: nothing acts, and what the
// DOS shows and copies is the file as it is.
#include <gtest/gtest.h>

#include "dos/dos.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "support/test_lab.h"
#include "support/virus_lab.h"
#include "virus/engine.h"

namespace quorix::virus {
namespace {

TEST(EngineWithoutAVirus, ACopyIsExactAndDirShowsTheWholeSize) {
  testing::TestLab t;
  auto& fs = t.lab.fs();
  auto song = fs.FindFile(fsys::ParseName("SONG.COM"), *fs.hardDisk->root);
  ASSERT_TRUE(song);
  fs.hardDisk->InfectFile(*song, 1000);
  const auto copy = t.lab.virus().CopyOf(*song);
  EXPECT_EQ(copy->TotalSize(), song->TotalSize());
  EXPECT_TRUE(copy->Infected());
  EXPECT_NE(copy.get(), song.get());
  EXPECT_EQ(t.lab.virus().VisibleFileSize(*song), song->TotalSize());
}

TEST(EngineWithoutAVirus, InfectedFilesAndBootSectorsRunAsTheyAre) {
  testing::TestLab t;
  auto& engine = t.lab.virus();
  auto& fs = t.lab.fs();
  auto& root = *fs.hardDisk->root;
  auto song = fs.FindFile(fsys::ParseName("SONG.COM"), root);
  fs.hardDisk->InfectFile(*song, 1000);
  fs.hardDisk->InfectBoot();
  EXPECT_FALSE(engine.ProgramRunsAsVirus(root, *song));
  EXPECT_FALSE(engine.ProgramIsOverwritten(*song));
  engine.ProgramStarted(root, *song);
  engine.BootSectorRead(*fs.hardDisk);
  engine.BeforeCommandLine();
  engine.DirectoryTouched(&root);
  EXPECT_FALSE(engine.IsResident());
  EXPECT_FALSE(engine.DisturbsPrograms());
  EXPECT_TRUE(t.lab.memory().Programs().RingIsEmpty());
}

// A resident virus survives a warm boot (first in memory) but neither a cold
// boot nor switching off; an infected COMMAND.COM marks the interpreter.
TEST(EngineResidency, WarmBootKeepsAndColdBootAndOffRemoveTheResidentVirus) {
  testing::TestLab t;
  auto& engine = t.lab.virus();
  t.lab.dos().ColdBoot();
  testing::PlantResidentVirus(t.lab);
  t.lab.dos().WarmBoot();
  EXPECT_TRUE(engine.IsResident());
  EXPECT_TRUE((*t.lab.memory().Programs().begin())->isTsr);
  t.lab.dos().ColdBoot();
  EXPECT_FALSE(engine.IsResident());
  engine.GoResident();
  EXPECT_TRUE(engine.IsResident());
  t.lab.dos().SwitchOff();
  EXPECT_FALSE(engine.IsResident());
}

}  // namespace
}  // namespace quorix::virus
