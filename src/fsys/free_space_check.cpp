/*
 * Recounts a disk's tree and compares the result with the figures the disk keeps itself.
 * CheckFreeSpace tests free space, infected files and current directory in that order and returns
 * the text of the first mismatch, or nothing when all agree.
 */
#include "fsys/free_space_check.h"

#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"

namespace quorix::fsys {
namespace {

// Compares addresses, not names; a null wanted is never found.
bool InTree(const SimDir& dir, const SimDir* wanted) {
  if (&dir == wanted) return true;
  for (const auto& sub : dir.subdirs) {
    if (InTree(*sub, wanted)) return true;
  }
  return false;
}

}  // namespace

std::int64_t FreeSpaceLeftByTree(const SimDisk& disk) {
  // Worked out in 64 bits, so that a tree charged with more than the disk holds gives a negative
  // result instead of overflowing.
  return std::int64_t{disk.TotalBytes()} - std::int64_t{disk.ReservedUnits()} * SimDisk::kUnitBytes -
         disk.LostBytes() - ChargedBytes(*disk.root);
}

std::size_t InfectedFilesInTree(const SimDisk& disk) {
  std::size_t count = 0;
  ForEachFile(*disk.root, [&count](const SimFile& file) {
    if (file.Infected()) ++count;
  });
  return count;
}

std::optional<std::string> CheckFreeSpace(SimDisk& disk, std::string_view which) {
  const std::int64_t expected = FreeSpaceLeftByTree(disk);
  if (disk.FreeBytes() != expected) {
    return "free space of " + std::string(which) + " is " + std::to_string(disk.FreeBytes()) +
           ", its tree leaves " + std::to_string(expected);
  }
  const std::size_t infected = InfectedFilesInTree(disk);
  if (disk.InfectedFileCount() != infected) {
    return std::string(which) + " counts " + std::to_string(disk.InfectedFileCount()) +
           " infected files, its tree holds " + std::to_string(infected);
  }
  if (!InTree(*disk.root, disk.CurrentDirOf().get()))
    return "current directory of " + std::string(which) + " is not in its tree";
  return std::nullopt;
}

}  // namespace quorix::fsys
