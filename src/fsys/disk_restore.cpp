#include "fsys/disk_restore.h"

#include <utility>

#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"

namespace quorix::fsys {
namespace {

void MoveToDisk(SimDir& dir, SimDisk* disk) {
  dir.disk = disk;
  for (const auto& sub : dir.subdirs) MoveToDisk(*sub, disk);
}

}  // namespace

void DiskRestore::SetFreeBytes(SimDisk& disk, std::int32_t bytes) { disk.freeBytes_ = bytes; }

void DiskRestore::MoveContents(SimDisk& from, SimDisk& into) {
  into.label = from.label;
  into.totalBytes = from.totalBytes;
  into.systemDisk = from.systemDisk;
  into.bootInfected = from.bootInfected;
  into.dirVirusInfected = from.dirVirusInfected;
  into.reservedUnits = from.reservedUnits;
  into.dirVirusSectorHeld = from.dirVirusSectorHeld;
  into.dirVirusActive = from.dirVirusActive;
  into.writeProtected = from.writeProtected;
  into.bootChecksumRecorded = from.bootChecksumRecorded;
  into.bootChangedByVirus = from.bootChangedByVirus;
  into.bootChangedBySys = from.bootChangedBySys;
  into.freeBytes_ = from.freeBytes_;

  const std::shared_ptr<SimDir> current = from.CurrentDirOf();
  into.currentDir.reset();
  SimDisk::DisposeTree(std::move(into.root));
  into.root = std::move(from.root);
  MoveToDisk(*into.root, &into);
  into.currentDir = current;

  from.root = SimDisk::MakeRoot(&from);
  from.currentDir = from.root;
  from.freeBytes_ = from.totalBytes - static_cast<std::int32_t>(from.reservedUnits) * SimDisk::kUnitBytes;
}

}  // namespace quorix::fsys
