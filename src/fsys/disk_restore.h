#pragma once

#include <cstdint>

namespace quorix::fsys {

class SimDisk;
class SimFile;

// A laboratory read back from a file: the reader builds each disk afresh
// from what the file says, CheckFreeSpace (free_space_check.h) judges it,
// and only then does the laboratory's own disk take it over, so that a
// refused file leaves every disk as it was.
class DiskRestore {
 public:
  // The free space the file states; it is never worked out from the tree,
  // so that a file whose sums are wrong shows as wrong.
  static void SetFreeBytes(SimDisk& disk, std::int32_t bytes);
  // The space a wipe left taken by nothing, as the file states it.
  static void SetLostBytes(SimDisk& disk, std::int32_t bytes);
  // The marks of the boot sector and the directory virus the file states.
  struct BootMarks {
    bool bootInfected, bootChecksumRecorded, bootChangedByVirus, bootChangedBySys;
    bool dirVirusInfected, dirVirusSectorHeld, dirVirusActive;
  };
  static void SetBootMarks(SimDisk& disk, const BootMarks& marks);
  // A file of the disk's tree infected with this growth, counted as the
  // disk counts its infected files; the free space is the caller's to set
  // afterwards. The file's own marks the infection touches are the caller's too.
  static void SetInfected(SimDisk& disk, SimFile& file, std::uint16_t growth);
  // `into` takes over all of `from`: label, capacity, marks, tree, current
  // directory and free space; `from` is left empty. Whoever holds a
  // directory of into's old tree holds a detached one, as after FORMAT.
  static void MoveContents(SimDisk& from, SimDisk& into);
};

}  // namespace quorix::fsys
