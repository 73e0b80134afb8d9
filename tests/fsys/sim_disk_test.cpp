/*
 * Builds disks in memory and checks that free space, the count of infected files and the boot
 * sector's marks stay exact through every operation tried here. The fixture fills one floppy
 * through FileSystem, and the tests then change it through SimDisk and FileSystem alike, since
 * both must charge the same account. The longer tests run tables of steps on one disk, so a step's
 * expected numbers rest on the steps before it and the order matters. CheckFreeSpace then compares
 * the account with a walk of the tree.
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
  // The order of these members matters: they are initialised from the top down, and fs is built
  // from the four above it.
  platform::HeadlessPlatform platform;
  NoAnswer notReady;
  RunFlags flags;
  Notifications quiet;
  FileSystem fs{platform, notReady, flags, quiet};
  // The operations on fs are given a directory and no disk, so the charge finds its way here
  // through the directory's link to its disk.
  SimDisk disk{"", SimDisk::kFloppyBytes, SystemDisk::Yes, 0, WriteProtection::Off};
  // SUB starts with neither parent nor disk; MakeDir links it into the tree. The fixture's own
  // pointers to SUB and the two files keep them alive when a test wipes the disk.
  std::shared_ptr<SimDir> sub = std::make_shared<SimDir>("SUB", SimDateTime{}, 0, nullptr, nullptr);
  std::shared_ptr<SimFile> inSub = File("A.COM", 1000);
  std::shared_ptr<SimFile> inRoot = File("B.EXE", 2000);

  void SetUp() override {
    // SUB has to be on the disk before A.COM goes into it, or the file's 1000 bytes would have no
    // disk to be charged to.
    ASSERT_TRUE(fs.MakeDir(sub, *disk.root));
    ASSERT_TRUE(fs.AddFile(inSub, *sub));
    ASSERT_TRUE(fs.AddFile(inRoot, *disk.root));
    // 4024 bytes are taken in all, the figure the tests below start from.
    ASSERT_EQ(disk.FreeBytes(), SimDisk::kFloppyBytes - 1024 - 1000 - 2000);
  }
};

TEST(SimDiskCreation, FreeSpaceIsCapacityLessReservedUnitsInThirtyTwoBits) {
  SimDisk disk("HARDDISK", SimDisk::kHardDiskBytes, SystemDisk::Yes, 65535, WriteProtection::Off);
  // 65535 units of 256 bytes are 16776960, which leaves 4194560 free. Neither number fits in
  // sixteen bits.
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
  disk.InfectBoot();
  disk.CleanDisk(Exactness::Exact);
  EXPECT_FALSE(disk.DiskInfected());
  // 4024 is SetUp's charge alone: the 700 bytes of growth are back, and the boot virus has left no
  // charge behind.
  EXPECT_EQ(disk.FreeBytes(), SimDisk::kFloppyBytes - 4024);
}

TEST(SimDisk, APlantingMayTakeTheLastByteAnAttackMustLeaveOne) {
  const SimDisk disk("", 1000, SystemDisk::No, 0, WriteProtection::Off);
  struct Case {
    std::int32_t bytes;
    bool fits, fitsWithSpaceLeft;
  } const cases[] = {{999, true, true}, {1000, true, false}, {1001, false, false}};
  // With 1000 bytes free, Fits accepts a size equal to the free space, while FitsWithSpaceLeft
  // needs at least one byte more than the size.
  for (const auto& c : cases) {
    EXPECT_EQ(disk.Fits(c.bytes), c.fits) << c.bytes;
    EXPECT_EQ(disk.FitsWithSpaceLeft(c.bytes), c.fitsWithSpaceLeft) << c.bytes;
  }
}

// Every way an infected file arrives, is cured or goes keeps the disk's
// count what a walk of its tree finds, so DiskInfected needs no walk.
TEST_F(DiskFixture, TheInfectedCountFollowsEveryWayAnInfectionComesAndGoes) {
  const auto other = std::make_shared<SimDir>("OTHER", SimDateTime{}, 0, nullptr, nullptr);
  ASSERT_TRUE(fs.MakeDir(other, *disk.root));
  struct Step {
    const char* what;
    std::function<void()> run;
    std::size_t count;
  };
  // Each count is the total after its step, not the change. The steps build on each other: two
  // infections and an infected copy make 3, then a delete, a cure and the cleaning bring it down
  // to 0.
  const Step steps[] = {
      {"a file deep in the tree infected", [&] { ASSERT_TRUE(disk.InfectFile(*inSub, 700)); }, 1},
      {"the same file again", [&] { EXPECT_FALSE(disk.InfectFile(*inSub, 1)); }, 1},
      {"an entry pointed to the directory virus", [&] { ASSERT_TRUE(disk.InfectFile(*inRoot, 0)); }, 2},
      {"an infected copy added", [&] { ASSERT_TRUE(fs.AddFile(inSub->MakeCopy(), *other)); }, 3},
      {"a clean file added", [&] { ASSERT_TRUE(fs.AddFile(File("C.DAT", 10), *other)); }, 3},
      {"an infected file deleted", [&] { ASSERT_TRUE(fs.DeleteFile(*inSub, *sub)); }, 2},
      {"a file cured", [&] { disk.DisinfectFile(*inRoot, Exactness::Inexact); }, 1},
      {"a clean file cured", [&] { disk.DisinfectFile(*inRoot, Exactness::Inexact); }, 1},
      {"a failed delete of the infected copy",
       [&] {
         // The infected copy went into OTHER before C.DAT, so it is the first in the ring.
         // Read-only makes the delete fail, and a refused delete must leave the count at 1.
         other->files.RingFirst()->SetAttributes(SimFile::kReadOnly);
         EXPECT_FALSE(fs.DeleteFile(*other->files.RingFirst(), *other));
       },
       1},
      {"the disk cleaned", [&] { disk.CleanDisk(Exactness::Exact); }, 0},
      {"an infection before a wipe", [&] { ASSERT_TRUE(disk.InfectFile(*inRoot, 100)); }, 1},
      {"the tree wiped", [&] { disk.WipeTree(); }, 0},
      {"an infected file placed after the wipe",
       [&] {
         // A new file is needed here, as the wipe took A.COM and B.EXE off the disk.
         auto file = File("D.COM", 10);
         ASSERT_TRUE(fs.AddFile(file, *disk.root));
         ASSERT_TRUE(disk.InfectFile(*file, 10));
       },
       1},
      {"the disk formatted",
       [&] {
         std::string lastError;
         ASSERT_TRUE(disk.Format("", 0, lastError));
       },
       0},
  };
  for (const auto& step : steps) {
    step.run();
    EXPECT_EQ(disk.InfectedFileCount(), step.count) << step.what;
    EXPECT_EQ(disk.DiskInfected(), step.count != 0) << step.what;
    // The count could be right while the bytes are not, so the whole invariant is checked after
    // each step.
    EXPECT_EQ(CheckFreeSpace(disk, "the floppy"), std::nullopt) << step.what;
  }
}

TEST_F(DiskFixture, AWipeKeepsTheRootAndLosesTheSpaceOfWhatWasInTheTree) {
  // With SUB as the current directory, the wipe has to move it back to the root or it would point
  // off the disk.
  disk.SetCurrentDir(sub);
  const std::int32_t freeBefore = disk.FreeBytes();
  const auto root = disk.root;
  disk.WipeTree();
  EXPECT_EQ(disk.root, root);
  EXPECT_EQ(root->disk, &disk);
  EXPECT_TRUE(root->subdirs.RingIsEmpty() && root->files.RingIsEmpty());
  EXPECT_EQ(disk.CurrentDirOf(), root);
  EXPECT_EQ(sub->disk, nullptr);  // what someone holds is off the disk
  // A wipe gives nothing back: the 4024 bytes move from the tree's charge to LostBytes, and only
  // the format below frees them.
  EXPECT_EQ(disk.FreeBytes(), freeBefore);
  EXPECT_EQ(disk.LostBytes(), 1024 + 1000 + 2000);
  // The tree is empty now, so this passes only because the check counts the lost bytes as taken.
  EXPECT_EQ(CheckFreeSpace(disk, "the floppy"), std::nullopt);
  std::string lastError;
  ASSERT_TRUE(disk.Format("", 0, lastError));
  EXPECT_EQ(disk.LostBytes(), 0);
  EXPECT_EQ(disk.FreeBytes(), SimDisk::kFloppyBytes);
}

// The checksum tool's record of a boot sector sees each writer's change; a
// virus written and cured again cancels out, SYS's new sector does not.
TEST(SimDisk, TheBootChecksumSeesEachChangeOfTheBootSector) {
  struct Case {
    const char* what;
    std::function<void(SimDisk&)> change;
    bool infected, changed;
  } const cases[] = {
      {"nothing", [](SimDisk&) {}, false, false},
      {"a boot virus", [](SimDisk& d) { d.InfectBoot(); }, true, true},
      {"a boot virus cured",
       [](SimDisk& d) {
         d.InfectBoot();
         d.CureBoot();
       },
       false, false},
      {"SYS over a boot virus",
       [](SimDisk& d) {
         d.InfectBoot();
         d.WriteSystemBootSector();
       },
       false, true},
      {"a new record after the virus",
       [](SimDisk& d) {
         d.InfectBoot();
         // Recording again takes the infected sector as the new reference: the virus is still
         // there, but nothing counts as changed.
         d.RecordBootChecksum();
       },
       true, false},
  };
  for (const auto& c : cases) {
    SimDisk disk("", SimDisk::kFloppyBytes, SystemDisk::No, 0, WriteProtection::Off);
    // The record is made before the change, so each case compares the altered sector with the one
    // the disk was created with.
    disk.RecordBootChecksum();
    c.change(disk);
    EXPECT_EQ(disk.BootInfected(), c.infected) << c.what;
    EXPECT_EQ(disk.BootChecksumChanged(), c.changed) << c.what;
  }
  SimDisk disk("", SimDisk::kFloppyBytes, SystemDisk::No, 0, WriteProtection::Off);
  disk.WriteSystemBootSector();
  EXPECT_TRUE(disk.IsSystemDisk());
  EXPECT_FALSE(disk.BootChecksumRecorded() || disk.BootChangedBySys());  // nothing recorded, nothing seen
}

// Each operation on a file of the disk charges exactly what it changes, or
// changes nothing at all; the disk's invariant holds after every step.
TEST_F(DiskFixture, InfectingCuringAndResizingChargeWhatTheyChangeOrNothing) {
  const std::int32_t start = disk.FreeBytes();
  // Sized so that exactly 699 bytes stay free once it is added, one too few for a growth of 700.
  const auto filler = File("FILL.DAT", start - 699);
  struct Step {
    const char* what;
    // Returns whether the operation was done. The cures report instead that the file is no longer
    // infected, which holds for a repeated cure as well.
    std::function<bool()> run;
    bool done;
    std::int32_t freeAfter;
  };
  // The growth of 699 brings free space to 0, deleting the filler returns start - 699, and the
  // cure returns the last 699. The failed resize asks for start + 1 more bytes with only start
  // free. Shrinking from 1500 to 200 gives back 1300, hence start + 800.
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
         return !inRoot->Infected();
       },
       true, start},
      {"a second cure",
       [&] {
         // The growth must not be credited twice, so free space stays at start.
         disk.DisinfectFile(*inRoot, Exactness::Exact);
         return !inRoot->Infected();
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
  EXPECT_FALSE(inRoot->Infected());
}

TEST(SimDisk, ToggleDirVirusSectorTakesAndGivesBackOnce) {
  // One byte less than a unit of 256: the call must refuse and leave both numbers alone.
  SimDisk tooSmall("", 255, SystemDisk::No, 0, WriteProtection::Off);
  EXPECT_FALSE(tooSmall.ToggleDirVirusSector(+1));
  EXPECT_EQ(tooSmall.FreeBytes(), 255);
  EXPECT_EQ(tooSmall.ReservedUnits(), 0);
  // Exactly one unit: taking the last byte is allowed here.
  SimDisk justRoom("", 256, SystemDisk::No, 0, WriteProtection::Off);
  EXPECT_TRUE(justRoom.ToggleDirVirusSector(+1));
  EXPECT_EQ(justRoom.FreeBytes(), 0);
  EXPECT_EQ(justRoom.ReservedUnits(), 1);
  SimDisk roomy("", 1256, SystemDisk::No, 0, WriteProtection::Off);
  ASSERT_TRUE(roomy.ToggleDirVirusSector(+1));
  EXPECT_EQ(roomy.FreeBytes(), 1000);
  EXPECT_FALSE(roomy.ToggleDirVirusSector(+1));  // already held
  EXPECT_TRUE(roomy.ToggleDirVirusSector(-1));
  EXPECT_FALSE(roomy.ToggleDirVirusSector(-1));  // not held any more
  // A step of 2 is refused outright rather than taken as two units.
  EXPECT_FALSE(roomy.ToggleDirVirusSector(2));
  // Back at the full 1256, so none of the refused calls changed the account.
  EXPECT_EQ(roomy.FreeBytes(), 1256);
  EXPECT_EQ(roomy.ReservedUnits(), 0);
}

TEST_F(DiskFixture, WriteProtectionStopsBootMarksAndFormat) {
  disk.SetWriteProtection(WriteProtection::On);
  // Neither call reports a refusal here; that nothing was marked shows only in the queries below.
  disk.InfectBoot();
  disk.SetDirVirusInfected();
  EXPECT_FALSE(disk.BootInfected() || disk.DirVirusInfected());
  std::string lastError;
  EXPECT_FALSE(disk.Format("NEW", 0, lastError));
  EXPECT_EQ(lastError, "Disk is write protected");
  // Format must refuse before it touches anything, so tree and label are both as they were.
  EXPECT_EQ(disk.root->subdirs.RingFirst(), sub.get());  // the old tree is kept
  EXPECT_EQ(disk.Label(), "");
}

TEST_F(DiskFixture, FormatWipesTheTreeButWhatSomeoneHoldsStaysValidAndDetached) {
  // The record has to come before the infection, or there would be no earlier sector for the
  // change to show against.
  disk.RecordBootChecksum();
  disk.InfectBoot();
  EXPECT_TRUE(disk.BootChangedByVirus());
  disk.SetCurrentDir(sub);
  std::string lastError;
  ASSERT_TRUE(disk.Format("FRESH", 4, lastError));
  // These 1024 bytes are the 4 reserved units of 256 passed to Format, not SUB's charge, which
  // went with the old tree.
  EXPECT_EQ(disk.FreeBytes(), SimDisk::kFloppyBytes - 1024);
  EXPECT_EQ(disk.Label(), "FRESH");
  EXPECT_FALSE(disk.IsSystemDisk() || disk.BootInfected());
  EXPECT_TRUE(disk.BootChecksumRecorded() && disk.BootChangedByVirus());  // boot marks stay
  EXPECT_TRUE(disk.root->subdirs.RingIsEmpty() && disk.root->files.RingIsEmpty());
  EXPECT_EQ(disk.CurrentDirOf(), disk.root);
  // A running program's file and a held directory outlive the wipe.
  EXPECT_EQ(inSub->TotalSize(), 1000);
  EXPECT_EQ(sub->disk, nullptr);
  EXPECT_EQ(sub->Parent(), nullptr);
  // Only SUB's links to its parent and disk are cut; its own list of files stays whole for whoever
  // holds it.
  EXPECT_EQ(sub->files.RingFirst(), inSub.get());
}

}  // namespace
}  // namespace quorix::fsys
