#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::fsys {

class SimDisk;

// The free space the disk's tree leaves: the capacity less the reserved
// units, the bytes a wipe lost and what the tree takes (each file its total
// size, each directory but the root 1024 bytes).
std::int64_t FreeSpaceLeftByTree(const SimDisk& disk);

// The infected files of the disk's tree, counted by a walk.
std::size_t InfectedFilesInTree(const SimDisk& disk);

// The invariant of a disk's own bookkeeping, as the fuzz targets, the monkey
// and the tests check it: its free space is what its tree leaves, its count
// of infected files is what its tree holds, and its current directory is in
// its tree. None when all hold, else what is wrong, the disk named as `which`.
std::optional<std::string> CheckFreeSpace(SimDisk& disk, std::string_view which);

}  // namespace quorix::fsys
