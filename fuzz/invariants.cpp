/*
 * Runs the free-space check over the lab's hard disk, then its floppies; the first complaint
 * aborts the process, so later disks go unchecked.
 */
#include "invariants.h"

#include <string>

#include "fsys/file_system.h"
#include "fsys/free_space_check.h"
#include "lab/lab.h"

namespace quorix::fuzz {
namespace {

void CheckDisk(fsys::SimDisk& disk, std::string_view after) {
  if (auto broken = fsys::CheckFreeSpace(disk, disk.Label())) Fail(*broken, after);
}

}  // namespace

void CheckMachine(Lab& lab, std::string_view after) {
  auto& fs = lab.fs();
  if (fs.hardDisk) CheckDisk(*fs.hardDisk, after);
  // Every entry here must hold a disk; only the hard disk may be absent.
  for (const auto& floppy : fs.floppies) CheckDisk(*floppy, after);
}

}  // namespace quorix::fuzz
