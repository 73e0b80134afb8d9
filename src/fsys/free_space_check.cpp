/*
 * Recomputes what a disk's directory tree should leave free and compares that with the figure the
 * disk reports. CheckFreeSpace tests the space first and the current directory second, and returns
 * text for the first mismatch only.
 */
#include "fsys/free_space_check.h"

#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"

namespace quorix::fsys {
namespace {

// The root itself costs nothing: a root holding one sub-directory with a 500-byte file gives 0 +
// 1024 + 500 = 1524.
std::int64_t Charged(const SimDir& dir) {
  std::int64_t bytes = dir.IsRoot() ? 0 : SimDir::kSize;
  for (const auto& file : dir.files) bytes += file->TotalSize();
  for (const auto& sub : dir.subdirs) bytes += Charged(*sub);
  return bytes;
}

// Compares addresses, not names; a null wanted matches nothing, so a missing current directory is
// reported too.
bool InTree(const SimDir& dir, const SimDir* wanted) {
  if (&dir == wanted) return true;
  for (const auto& sub : dir.subdirs) {
    if (InTree(*sub, wanted)) return true;
  }
  return false;
}

}  // namespace

std::int64_t FreeSpaceLeftByTree(const SimDisk& disk) {
  return std::int64_t{disk.totalBytes} - std::int64_t{disk.reservedUnits} * SimDisk::kUnitBytes -
         Charged(*disk.root);
}

std::optional<std::string> CheckFreeSpace(SimDisk& disk, std::string_view which) {
  const std::int64_t expected = FreeSpaceLeftByTree(disk);
  if (disk.FreeBytes() != expected) {
    return "free space of " + std::string(which) + " is " + std::to_string(disk.FreeBytes()) +
           ", its tree leaves " + std::to_string(expected);
  }
  if (!InTree(*disk.root, disk.CurrentDirOf().get()))
    return "current directory of " + std::string(which) + " is not in its tree";
  return std::nullopt;
}

}  // namespace quorix::fsys
