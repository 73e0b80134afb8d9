#include "invariants.h"

#include <cstdint>
#include <string>

#include "fsys/file_system.h"
#include "lab/lab.h"

namespace quorix::fuzz {
namespace {

std::int64_t Charged(const fsys::SimDir& dir) {
  std::int64_t bytes = dir.IsRoot() ? 0 : fsys::SimDir::kSize;
  for (const auto& file : dir.files) bytes += file->TotalSize();
  for (const auto& sub : dir.subdirs) bytes += Charged(*sub);
  return bytes;
}

bool InTree(const fsys::SimDir& dir, const fsys::SimDir* wanted) {
  if (&dir == wanted) return true;
  for (const auto& sub : dir.subdirs) {
    if (InTree(*sub, wanted)) return true;
  }
  return false;
}

void CheckDisk(fsys::SimDisk& disk, std::string_view after) {
  const std::int64_t expected =
      std::int64_t{disk.totalBytes} - std::int64_t{disk.reservedUnits} * 256 - Charged(*disk.root);
  if (disk.freeBytes != expected) Fail("free space of " + disk.label + " does not add up", after);
  if (!InTree(*disk.root, disk.CurrentDirOf().get()))
    Fail("current directory of " + disk.label + " is gone", after);
}

}  // namespace

void CheckMachine(Lab& lab, std::string_view after) {
  auto& fs = lab.fs();
  if (fs.hardDisk) CheckDisk(*fs.hardDisk, after);
  for (const auto& floppy : fs.floppies) CheckDisk(*floppy, after);
}

}  // namespace quorix::fuzz
