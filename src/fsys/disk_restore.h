#pragma once

#include <cstdint>

namespace quorix::fsys {

class SimDisk;

// A laboratory read back from a file: the reader builds each disk afresh
// from what the file says, CheckFreeSpace (free_space_check.h) judges it,
// and only then does the laboratory's own disk take it over, so that a
// refused file leaves every disk as it was.
class DiskRestore {
 public:
  // The free space the file states; it is never worked out from the tree,
  // so that a file whose sums are wrong shows as wrong.
  static void SetFreeBytes(SimDisk& disk, std::int32_t bytes);
  // `into` takes over all of `from`: label, capacity, marks, tree, current
  // directory and free space; `from` is left empty. Whoever holds a
  // directory of into's old tree holds a detached one, as after FORMAT.
  static void MoveContents(SimDisk& from, SimDisk& into);
};

}  // namespace quorix::fsys
