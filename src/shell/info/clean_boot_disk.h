#pragma once

#include <optional>

namespace quorix::fsys {
class FileSystem;
class SimDisk;
}  // namespace quorix::fsys

namespace quorix::shell {

// A disk one can boot cleanly from: a system disk whose boot sector is not
// infected and whose current directory holds a COMMAND.COM that is not.
bool IsCleanBootDisk(fsys::SimDisk& disk);

// The clean boot disk to advise: 0 for the hard disk, which is tested first
// and wins unless only floppies are asked for, else the lowest-numbered clean
// floppy (1 to 5); none when there is no such disk.
std::optional<int> FindCleanBootDisk(const fsys::FileSystem& fs, bool floppiesOnly);

}  // namespace quorix::shell
