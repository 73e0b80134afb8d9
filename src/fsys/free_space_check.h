#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::fsys {

class SimDisk;

// The free space the disk's tree leaves: the capacity less the reserved
// units and what the tree takes (each file its total size, each directory
// but the root 1024 bytes).
std::int64_t FreeSpaceLeftByTree(const SimDisk& disk);

// The invariant of a disk, as the fuzz targets, the monkey and the tests
// check it: its free space is what its tree leaves, and its current
// directory is in its tree. None when both hold, else what is wrong, the
// disk named as `which`.
std::optional<std::string> CheckFreeSpace(SimDisk& disk, std::string_view which);

}  // namespace quorix::fsys
