#include "fsys/sim_disk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fsys/paths.h"

namespace quorix::fsys {
namespace {

std::shared_ptr<SimFile> File(const char* name, std::int32_t size) {
  return std::make_shared<SimFile>(ParseName(name), size, SimDateTime{}, 0,
                                   fsys::ProgramBehaviour::NotSimulated);
}

// A floppy with \SUB holding one infected file and the root one more; the
// records are linked by hand, free space charged as the checked operations do.
struct DiskFixture : ::testing::Test {
  SimDisk disk{"", SimDisk::kFloppyBytes, SystemDisk::Yes, 0, WriteProtection::Off};
  std::shared_ptr<SimDir> sub = std::make_shared<SimDir>("SUB", SimDateTime{}, 0, nullptr, nullptr);
  std::shared_ptr<SimFile> inSub = File("A.COM", 1000);
  std::shared_ptr<SimFile> inRoot = File("B.EXE", 2000);

  void SetUp() override {
    sub->parent = disk.root;
    sub->disk = &disk;
    disk.root->subdirs.RingAppend(sub);
    sub->files.RingAppend(inSub);
    disk.root->files.RingAppend(inRoot);
    disk.freeBytes -= 1024 + 1000 + 2000;
  }
};

TEST(SimDiskCreation, FreeSpaceIsCapacityLessReservedUnitsInThirtyTwoBits) {
  SimDisk disk("HARDDISK", SimDisk::kHardDiskBytes, SystemDisk::Yes, 65535, WriteProtection::Off);
  EXPECT_EQ(disk.freeBytes, 20971520 - 65535 * 256);
  EXPECT_EQ(disk.root->name, "");
  EXPECT_EQ(disk.root->stamp, (SimDateTime{1978, 1, 1, 12, 0, 0}));
  EXPECT_EQ(disk.CurrentDirOf(), disk.root);
  EXPECT_EQ(disk.root->disk, &disk);
  EXPECT_EQ(FullPath(*disk.root), "\\");
}

TEST_F(DiskFixture, DiskInfectedSeesAFileDeepInTheTreeAndCleanDiskGivesTheGrowthBack) {
  EXPECT_FALSE(disk.DiskInfected());
  inSub->Infect(700);
  disk.freeBytes -= 700;  // the infection engine charges it
  EXPECT_TRUE(disk.DiskInfected());
  disk.bootInfected = true;
  disk.CleanDisk(Exactness::Exact);
  EXPECT_FALSE(disk.DiskInfected());
  EXPECT_EQ(disk.freeBytes, SimDisk::kFloppyBytes - 4024);
}

TEST_F(DiskFixture, ToggleDirVirusSectorTakesAndGivesBackOnce) {
  disk.freeBytes = 255;
  EXPECT_FALSE(disk.ToggleDirVirusSector(+1));
  EXPECT_EQ(disk.freeBytes, 255);
  EXPECT_EQ(disk.reservedUnits, 0);
  disk.freeBytes = 256;
  EXPECT_TRUE(disk.ToggleDirVirusSector(+1));
  EXPECT_EQ(disk.freeBytes, 0);
  EXPECT_EQ(disk.reservedUnits, 1);
  disk.freeBytes = 1000;
  EXPECT_FALSE(disk.ToggleDirVirusSector(+1));  // already held
  EXPECT_TRUE(disk.ToggleDirVirusSector(-1));
  EXPECT_FALSE(disk.ToggleDirVirusSector(-1));  // not held any more
  EXPECT_FALSE(disk.ToggleDirVirusSector(2));
  EXPECT_EQ(disk.freeBytes, 1256);
  EXPECT_EQ(disk.reservedUnits, 0);
}

TEST_F(DiskFixture, WriteProtectionStopsBootMarksAndFormat) {
  disk.writeProtected = true;
  disk.InfectBoot();
  disk.SetDirVirusInfected();
  EXPECT_FALSE(disk.bootInfected || disk.dirVirusInfected);
  std::string lastError;
  EXPECT_FALSE(disk.Format("NEW", 0, lastError));
  EXPECT_EQ(lastError, "Disk is write protected");
  EXPECT_EQ(disk.root->subdirs.RingFirst(), sub.get());  // the old tree is kept
  EXPECT_EQ(disk.label, "");
}

TEST_F(DiskFixture, FormatWipesTheTreeButWhatSomeoneHoldsStaysValidAndDetached) {
  disk.bootChecksumRecorded = true;
  disk.InfectBoot();
  EXPECT_TRUE(disk.bootChangedByVirus);
  disk.SetCurrentDir(sub);
  std::string lastError;
  ASSERT_TRUE(disk.Format("FRESH", 4, lastError));
  EXPECT_EQ(disk.freeBytes, SimDisk::kFloppyBytes - 1024);
  EXPECT_EQ(disk.label, "FRESH");
  EXPECT_FALSE(disk.systemDisk || disk.bootInfected);
  EXPECT_TRUE(disk.bootChecksumRecorded && disk.bootChangedByVirus);  // boot marks stay
  EXPECT_TRUE(disk.root->subdirs.RingIsEmpty() && disk.root->files.RingIsEmpty());
  EXPECT_EQ(disk.CurrentDirOf(), disk.root);
  // A running program's file and a held directory outlive the wipe.
  EXPECT_EQ(inSub->TotalSize(), 1000);
  EXPECT_EQ(sub->disk, nullptr);
  EXPECT_EQ(sub->Parent(), nullptr);
  EXPECT_EQ(sub->files.RingFirst(), inSub.get());
}

}  // namespace
}  // namespace quorix::fsys
