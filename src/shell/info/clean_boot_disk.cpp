/*
 * Judges whether a simulated disk can start the PC without an infection, and picks the first such
 * disk in a fixed order.
 */
#include "shell/info/clean_boot_disk.h"

#include "fsys/file_name.h"
#include "fsys/file_system.h"

namespace quorix::shell {

bool IsCleanBootDisk(fsys::SimDisk& disk) {
  if (!disk.IsSystemDisk() || disk.BootInfected()) return false;
  const auto dir = disk.CurrentDirOf();
  if (!dir) return false;
  const auto command = fsys::FileName83::Make("COMMAND", "COM");
  for (const auto& file : dir->files) {
    // The first file with a matching name decides; without a match the loop ends and the disk does
    // not count as clean.
    if (fsys::MatchName(file->name, command)) return !file->Infected();
  }
  return false;
}

std::optional<int> FindCleanBootDisk(const fsys::FileSystem& fs, bool floppiesOnly) {
  if (!floppiesOnly && fs.hardDisk && IsCleanBootDisk(*fs.hardDisk)) return 0;
  for (int n = 1; n <= 5; ++n) {
    if (fsys::SimDisk* floppy = fs.Floppy(n); floppy != nullptr && IsCleanBootDisk(*floppy)) return n;
  }
  return std::nullopt;
}

}  // namespace quorix::shell
