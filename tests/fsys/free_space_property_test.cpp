// Whatever sequence of operations runs, a disk's free space stays its
// capacity less what its tree and its reserved units take (and a wipe lost),
// and its count of infected files what its tree holds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fs_test_support.h"
#include "fsys/file_system.h"
#include "fsys/free_space_check.h"
#include "support/test_lab.h"

namespace quorix::fsys {
namespace {

// Lists dir first and then everything below it, depth first. The result holds at least dir itself,
// so it can be handed to Pick.
std::vector<std::shared_ptr<SimDir>> AllDirs(const std::shared_ptr<SimDir>& dir) {
  std::vector<std::shared_ptr<SimDir>> dirs{dir};
  for (const auto& sub : dir->subdirs) {
    auto below = AllDirs(sub);
    dirs.insert(dirs.end(), below.begin(), below.end());
  }
  return dirs;
}

// The list must not be empty, because size() - 1 would wrap round to a huge upper bound. The
// reference returned points into the list.
template <class T>
const T& Pick(std::mt19937& random, const std::vector<T>& items) {
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

TEST(FreeSpace, StaysCapacityLessTheChargeOfTheTreeAndTheCountExactThroughRandomOperations) {
  quorix::testing::TestLab t;
  FileSystem& fs = t.lab.fs();
  std::vector<SimDisk*> disks{fs.hardDisk.get()};
  for (int n = 1; n <= 5; ++n) disks.push_back(fs.Floppy(n));
  const std::vector<std::string> names{"A",    "B", "C.COM", "D.EXE", "SONG.COM",  "IBMIO.SYS", "DOS",
                                       "TEMP", ".", "..",    "",      "LONGNAME9", "X.TXT"};

  // Directories taken out of a tree but still held, as a command may hold one:
  // nothing done through them may touch any disk.
  std::vector<std::shared_ptr<SimDir>> removed;

  std::mt19937 random(20240611);
  for (int step = 0; step < 4000; ++step) {
    SimDisk& disk = *Pick(random, disks);
    const bool held = !removed.empty() && step % 5 == 0;
    const auto dir = held ? Pick(random, removed) : Pick(random, AllDirs(disk.root));
    const std::string& name = Pick(random, names);
    switch (std::uniform_int_distribution<int>(0, 10)(random)) {
      case 0:
      case 1: {
        const int size = std::uniform_int_distribution<int>(0, 120000)(random);
        fs.AddFile(testing::NewFile(name, size, step % 7 == 0 ? SimFile::kReadOnly : 0), *dir);
        break;
      }
      case 2:
        if (auto file = fs.FindFile(ParseName(name), *dir))
          fs.DeleteFile(*file, *dir);
        else
          fs.DeleteFile(*testing::NewFile(name, 5), *dir);
        break;
      case 3:
        fs.MakeDir(testing::NewDir(name), *dir);
        break;
      case 4:
        if (auto sub = fs.FindSubdir(name, *dir)) {
          if (fs.RemoveDir(*sub, dir.get())) removed.push_back(sub);
        } else if (!dir->IsRoot() && fs.RemoveDir(*dir, dir->Parent().get())) {
          removed.push_back(dir);
        }
        break;
      case 5:
        if (held) break;  // the caller names the disk to charge
        if (auto file = fs.FindFile(ParseName("*.*"), *dir)) fs.AddSelfCheck(*file, disk);
        break;
      case 6:
        if (held) break;  // the caller names the disk to charge
        if (auto file = fs.FindFile(ParseName("*.*"), *dir)) file->RemoveSelfCheck(disk);
        break;
      case 7:
        disk.ToggleWriteProtection();
        break;
      case 8:
        if (step % 50 == 0)
          fs.Format(disk, "", static_cast<std::uint16_t>(step % 3));
        else
          disk.ToggleDirVirusSector(step % 2 == 0 ? +1 : -1);
        break;
      case 9:
        if (held) break;  // the caller names the disk to charge
        if (auto file = fs.FindFile(ParseName("*.*"), *dir)) {
          const auto growth = static_cast<std::uint16_t>(step % 2000);
          disk.InfectFile(*file, growth);
          if (step % 5 == 0) disk.CleanDisk(Exactness::Inexact);
        }
        break;
      case 10:
        if (step % 40 == 0) {
          disk.WipeTree();
        } else if (auto file = fs.FindFile(ParseName("*.*"), *dir)) {
          // A copy, infected or not, under another name, possibly onto another disk.
          auto copy = file->MakeCopy();
          copy->name = ParseName(name);
          fs.AddFile(copy, *Pick(random, AllDirs(Pick(random, disks)->root)));
        }
        break;
    }
    for (const SimDisk* each : disks) {
      ASSERT_EQ(FreeSpaceLeftByTree(*each), each->FreeBytes()) << "after step " << step;
      ASSERT_EQ(InfectedFilesInTree(*each), each->InfectedFileCount()) << "after step " << step;
      ASSERT_GE(each->FreeBytes(), 0) << "after step " << step;
    }
  }
}

}  // namespace
}  // namespace quorix::fsys
