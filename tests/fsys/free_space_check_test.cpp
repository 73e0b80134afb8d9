// The one check of a disk's invariant that the fuzz targets, the monkey and
// the tests share: it must pass a sound disk and name each way of breaking it.
#include "fsys/free_space_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "fs_test_support.h"
#include "fsys/file_system.h"
#include "support/test_lab.h"

namespace quorix::fsys {
namespace {

using testing::NewDir;
using testing::NewFile;

// The first pair of checks takes the disk as the lab supplies it, with the whole capacity free.
// The second pair repeats them once a directory, a file and a reserved unit have each taken their
// share.
TEST(FreeSpaceCheck, ASoundDiskPassesAndTheTreeLeavesWhatTheDiskSays) {
  quorix::testing::TestLab t;
  FileSystem& fs = t.lab.fs();
  SimDisk& empty = *fs.Floppy(5);
  EXPECT_EQ(CheckFreeSpace(empty, "floppy 5"), std::nullopt);
  EXPECT_EQ(FreeSpaceLeftByTree(empty), SimDisk::kFloppyBytes);

  auto dir = NewDir("SUB");
  ASSERT_TRUE(fs.MakeDir(dir, *empty.root));
  ASSERT_TRUE(fs.AddFile(NewFile("A.DAT", 300), *dir));
  ASSERT_TRUE(empty.ToggleDirVirusSector(+1));
  // SUB hangs in the tree by now, so a current directory other than the root must pass too.
  empty.SetCurrentDir(dir);
  // 1024 bytes go for the directory, 300 for the file and 256 for the reserved unit, which no
  // directory or file stands for.
  EXPECT_EQ(FreeSpaceLeftByTree(empty), SimDisk::kFloppyBytes - 1024 - 300 - 256);
  EXPECT_EQ(CheckFreeSpace(empty, "floppy 5"), std::nullopt);
}

TEST(FreeSpaceCheck, NamesEachWayOfBreakingTheDisk) {
  struct Case {
    const char* what;
    std::function<void(FileSystem&, SimDisk&)> breakIt;
    std::string message;
  };
  const Case cases[] = {
      {"a file grown behind the disk's back",
       [](FileSystem& fs, SimDisk& disk) {
         auto file = NewFile("A.DAT", 300);
         ASSERT_TRUE(fs.AddFile(file, *disk.root));
         // Writing the size directly skips the charge ResizeFile would make: 300 bytes stay
         // charged while the tree now holds 301.
         file->size += 1;
       },
       "free space of floppy 5 is " + std::to_string(SimDisk::kFloppyBytes - 300) + ", its tree leaves " +
           std::to_string(SimDisk::kFloppyBytes - 301)},
      {"a directory linked without its charge",
       [](FileSystem&, SimDisk& disk) {
         auto dir = NewDir("SUB");
         dir->parent = disk.root;
         dir->disk = &disk;
         // Linking by hand leaves out MakeDir and its charge of 1024 bytes.
         disk.root->subdirs.RingAppend(dir);
       },
       "free space of floppy 5 is " + std::to_string(SimDisk::kFloppyBytes) + ", its tree leaves " +
           std::to_string(SimDisk::kFloppyBytes - 1024)},
      {"an infected file linked without its count",
       [](FileSystem&, SimDisk& disk) {
         // Infected through another disk, and empty: only the count can tell.
         SimDisk elsewhere("", 1000, SystemDisk::No, 0, WriteProtection::Off);
         auto file = NewFile("A.COM", 0);
         ASSERT_TRUE(elsewhere.InfectFile(*file, 0));
         disk.root->files.RingAppend(file);
       },
       "floppy 5 counts 0 infected files, its tree holds 1"},
      {"a current directory that is in no tree",
       [](FileSystem&, SimDisk& disk) { disk.SetCurrentDir(NewDir("ELSEWHER")); },
       "current directory of floppy 5 is not in its tree"},
  };
  for (const auto& c : cases) {
    // Each case damages a lab of its own, so no break can show up in the next one's message.
    quorix::testing::TestLab t;
    SimDisk& disk = *t.lab.fs().Floppy(5);
    // A failed ASSERT inside breakIt leaves only the lambda; the comparison below still runs.
    c.breakIt(t.lab.fs(), disk);
    EXPECT_EQ(CheckFreeSpace(disk, "floppy 5"), c.message) << c.what;
  }
}

}  // namespace
}  // namespace quorix::fsys
