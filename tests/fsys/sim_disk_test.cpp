/*
 * Checks that a simulated disk keeps its free byte count in step with its contents while files are
 * infected, cured, resized and deleted, and when the disk is formatted. The fixture builds a small
 * tree through FileSystem, which charges the disk for it; the tests then call the disk itself and
 * compare its count with one worked out from the sizes. A refused operation must leave the count
 * as it was. The fixture's own shared pointers let a test look at a directory or file after the
 * disk has let go of it.
 */
#include "fsys/sim_disk.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/notifications.h"
#include "base/run_flags.h"
#include "fsys/file_system.h"
#include "fsys/free_space_check.h"
#include "fsys/paths.h"
#include "platform/headless/headless_platform.h"

namespace quorix::fsys {
namespace {

std::shared_ptr<SimFile> File(const char* name, std::int32_t size) {
  return std::make_shared<SimFile>(ParseName(name), size, SimDateTime{}, 0,
                                   fsys::ProgramBehaviour::NotSimulated);
}

// Never asked: the fixture's disk is not in a drive.
struct NoAnswer : NotReadyDialogue {
  std::string Ask(char /*letter*/) override { return ""; }
};

// A floppy with \SUB holding one file and the root one more, placed by the
// file system's checked operations, which charge the free space.
struct DiskFixture : ::testing::Test {
  platform::HeadlessPlatform platform;
  NoAnswer notReady;
  RunFlags flags;
  Notifications quiet;
  // Takes the four members above it, so it must stay declared after them: members are constructed
  // in the order of their declaration.
  FileSystem fs{platform, notReady, flags, quiet};
  SimDisk disk{"", SimDisk::kFloppyBytes, SystemDisk::Yes, 0, WriteProtection::Off};
  std::shared_ptr<SimDir> sub = std::make_shared<SimDir>("SUB", SimDateTime{}, 0, nullptr, nullptr);
  std::shared_ptr<SimFile> inSub = File("A.COM", 1000);
  std::shared_ptr<SimFile> inRoot = File("B.EXE", 2000);

  void SetUp() override {
    // The directory goes onto the disk before its file, so that the file's bytes are charged to
    // this disk. A failed ASSERT in SetUp keeps the test body from running on half a tree.
    ASSERT_TRUE(fs.MakeDir(sub, *disk.root));
    ASSERT_TRUE(fs.AddFile(inSub, *sub));
    ASSERT_TRUE(fs.AddFile(inRoot, *disk.root));
    // The directory itself costs 1024 bytes, the files their exact sizes of 1000 and 2000.
    ASSERT_EQ(disk.FreeBytes(), SimDisk::kFloppyBytes - 1024 - 1000 - 2000);
  }
};

TEST(SimDiskCreation, FreeSpaceIsCapacityLessReservedUnitsInThirtyTwoBits) {
  SimDisk disk("HARDDISK", SimDisk::kHardDiskBytes, SystemDisk::Yes, 65535, WriteProtection::Off);
  // A reserved unit is 256 bytes, so 16776960 bytes are held back and 4194560 stay free. Neither
  // number fits in 16 bits.
  EXPECT_EQ(disk.FreeBytes(), 20971520 - 65535 * 256);
  EXPECT_EQ(disk.root->name, "");
  EXPECT_EQ(disk.root->stamp, (SimDateTime{1978, 1, 1, 12, 0, 0}));
  EXPECT_EQ(disk.CurrentDirOf(), disk.root);
  EXPECT_EQ(disk.root->disk, &disk);
  EXPECT_EQ(FullPath(*disk.root), "\\");
}

TEST_F(DiskFixture, DiskInfectedSeesAFileDeepInTheTreeAndCleanDiskGivesTheGrowthBack) {
  EXPECT_FALSE(disk.DiskInfected());
  ASSERT_TRUE(disk.InfectFile(*inSub, 700));
  EXPECT_TRUE(disk.DiskInfected());
  disk.bootInfected = true;
  disk.CleanDisk(Exactness::Exact);
  EXPECT_FALSE(disk.DiskInfected());
  // The 4024 bytes are the directory and the two files as SetUp left them; the growth of 700 is no
  // longer charged.
  EXPECT_EQ(disk.FreeBytes(), SimDisk::kFloppyBytes - 4024);
}

// Each operation on a file of the disk charges exactly what it changes, or
// changes nothing at all; the disk's invariant holds after every step.
TEST_F(DiskFixture, InfectingCuringAndResizingChargeWhatTheyChangeOrNothing) {
  const std::int32_t start = disk.FreeBytes();
  // Sized to leave exactly 699 bytes, so that a growth of 700 fails by one byte and a growth of
  // 699 brings the count to zero.
  const auto filler = File("FILL.DAT", start - 699);
  struct Step {
    const char* what;
    std::function<bool()> run;
    bool done;
    std::int32_t freeAfter;
  };
  // The steps run in this order on one disk, and each expected count builds on the steps before
  // it. Shrinking the file from 1500 to 200 returns 1300 bytes, which takes the count from start -
  // 500 to start + 800. The second cure must not credit the 699 bytes again.
  const Step steps[] = {
      {"the disk filled to 699 free", [&] { return fs.AddFile(filler, *disk.root); }, true, 699},
      {"a growth one byte too big", [&] { return disk.InfectFile(*inRoot, 700); }, false, 699},
      {"a growth that just fits", [&] { return disk.InfectFile(*inRoot, 699); }, true, 0},
      {"the filler deleted", [&] { return fs.DeleteFile(*filler, *disk.root); }, true, start - 699},
      {"a second infection of the same file", [&] { return disk.InfectFile(*inRoot, 1); }, false,
       start - 699},
      {"the cure",
       [&] {
         disk.DisinfectFile(*inRoot, Exactness::Exact);
         return !inRoot->infected;
       },
       true, start},
      {"a second cure",
       [&] {
         disk.DisinfectFile(*inRoot, Exactness::Exact);
         return !inRoot->infected;
       },
       true, start},
      {"a file grown past the free space", [&] { return disk.ResizeFile(*inSub, 1000 + start + 1); }, false,
       start},
      {"a file grown", [&] { return disk.ResizeFile(*inSub, 1500); }, true, start - 500},
      {"a file shrunk", [&] { return disk.ResizeFile(*inSub, 200); }, true, start + 800},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(step.run(), step.done) << step.what;
    EXPECT_EQ(disk.FreeBytes(), step.freeAfter) << step.what;
    EXPECT_EQ(CheckFreeSpace(disk, "the floppy"), std::nullopt) << step.what;
  }
  EXPECT_EQ(inSub->size, 200);
  EXPECT_FALSE(inRoot->infected);
}

TEST(SimDisk, ToggleDirVirusSectorTakesAndGivesBackOnce) {
  // One sector costs a reserved unit of 256 bytes: 255 free bytes are refused with nothing
  // changed, and 256 are just enough.
  SimDisk tooSmall("", 255, SystemDisk::No, 0, WriteProtection::Off);
  EXPECT_FALSE(tooSmall.ToggleDirVirusSector(+1));
  EXPECT_EQ(tooSmall.FreeBytes(), 255);
  EXPECT_EQ(tooSmall.reservedUnits, 0);
  SimDisk justRoom("", 256, SystemDisk::No, 0, WriteProtection::Off);
  EXPECT_TRUE(justRoom.ToggleDirVirusSector(+1));
  EXPECT_EQ(justRoom.FreeBytes(), 0);
  EXPECT_EQ(justRoom.reservedUnits, 1);
  SimDisk roomy("", 1256, SystemDisk::No, 0, WriteProtection::Off);
  ASSERT_TRUE(roomy.ToggleDirVirusSector(+1));
  EXPECT_EQ(roomy.FreeBytes(), 1000);
  EXPECT_FALSE(roomy.ToggleDirVirusSector(+1));  // already held
  EXPECT_TRUE(roomy.ToggleDirVirusSector(-1));
  EXPECT_FALSE(roomy.ToggleDirVirusSector(-1));  // not held any more
  // Only a step of one either way is accepted, and the refusal leaves both the free bytes and the
  // reserved units alone.
  EXPECT_FALSE(roomy.ToggleDirVirusSector(2));
  EXPECT_EQ(roomy.FreeBytes(), 1256);
  EXPECT_EQ(roomy.reservedUnits, 0);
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
  // Set before the infection, because this test wants the boot change noticed against a recorded
  // checksum.
  disk.bootChecksumRecorded = true;
  disk.InfectBoot();
  EXPECT_TRUE(disk.bootChangedByVirus);
  // Makes the current directory one that the format removes, so the disk has to fall back to its
  // new root.
  disk.SetCurrentDir(sub);
  std::string lastError;
  ASSERT_TRUE(disk.Format("FRESH", 4, lastError));
  // The old tree is no longer charged; the 1024 bytes are now the 4 reserved units of 256 passed
  // to Format.
  EXPECT_EQ(disk.FreeBytes(), SimDisk::kFloppyBytes - 1024);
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
