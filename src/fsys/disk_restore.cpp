/*
 * Gives the code that rebuilds a laboratory direct access to the private figures of a disk. The
 * setters store stated values without checking them against the tree. MoveContents then hands the
 * finished disk over to the one in use, whose address stays the same, so plain pointers to it
 * remain good.
 */
#include "fsys/disk_restore.h"

#include <limits>
#include <utility>

#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"

namespace quorix::fsys {
namespace {

// Every directory holds a plain pointer to its disk, so a moved tree must be relabelled to its
// full depth.
void MoveToDisk(SimDir& dir, SimDisk* disk) {
  dir.disk = disk;
  for (const auto& sub : dir.subdirs) MoveToDisk(*sub, disk);
}

}  // namespace

void DiskRestore::SetFreeBytes(SimDisk& disk, std::int32_t bytes) { disk.freeBytes_ = bytes; }

void DiskRestore::SetLostBytes(SimDisk& disk, std::int32_t bytes) { disk.lostBytes_ = bytes; }

void DiskRestore::SetBootMarks(SimDisk& disk, const BootMarks& marks) {
  disk.bootInfected_ = marks.bootInfected;
  disk.bootChecksumRecorded_ = marks.bootChecksumRecorded;
  disk.bootChangedByVirus_ = marks.bootChangedByVirus;
  disk.bootChangedBySys_ = marks.bootChangedBySys;
  disk.dirVirusInfected_ = marks.dirVirusInfected;
  disk.dirVirusSectorHeld_ = marks.dirVirusSectorHeld;
  disk.dirVirusActive_ = marks.dirVirusActive;
}

void DiskRestore::SetInfected(SimDisk& disk, SimFile& file, std::uint16_t growth) {
  // Any growth fits: the file states the free space, set once the tree is built.
  disk.freeBytes_ = std::numeric_limits<std::int32_t>::max();
  disk.InfectFile(file, growth);
}

void DiskRestore::MoveContents(SimDisk& from, SimDisk& into) {
  into.label_ = from.label_;
  into.totalBytes_ = from.totalBytes_;
  into.freeBytes_ = from.freeBytes_;
  into.lostBytes_ = from.lostBytes_;
  into.reservedUnits_ = from.reservedUnits_;
  into.systemDisk_ = from.systemDisk_;
  into.writeProtected_ = from.writeProtected_;
  into.bootInfected_ = from.bootInfected_;
  into.bootChecksumRecorded_ = from.bootChecksumRecorded_;
  into.bootChangedByVirus_ = from.bootChangedByVirus_;
  into.bootChangedBySys_ = from.bootChangedBySys_;
  into.dirVirusInfected_ = from.dirVirusInfected_;
  into.dirVirusSectorHeld_ = from.dirVirusSectorHeld_;
  into.dirVirusActive_ = from.dirVirusActive_;

  // Taken before the root moves, because from gets a new current directory below.
  const std::shared_ptr<SimDir> current = from.CurrentDirOf();
  // The old tree is let go first; only then can the new root take its place.
  into.currentDir.reset();
  into.DisposeTree();
  into.root = std::move(from.root);
  into.infectedFiles_ = from.infectedFiles_;
  // Without this, later writes in the moved tree would charge their space to from.
  MoveToDisk(*into.root, &into);
  into.currentDir = current;

  // A fresh root keeps from usable as an empty disk. Its free space is therefore the capacity less
  // the reserved units, with nothing lost or infected.
  from.root = SimDisk::MakeRoot(&from);
  from.currentDir = from.root;
  from.infectedFiles_ = 0;
  from.lostBytes_ = 0;
  from.freeBytes_ = from.totalBytes_ - static_cast<std::int32_t>(from.reservedUnits_) * SimDisk::kUnitBytes;
}

}  // namespace quorix::fsys
