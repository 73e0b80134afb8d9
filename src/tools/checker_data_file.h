#pragma once

#include <cstdint>
#include <memory>

#include "fsys/sim_date_time.h"

namespace quorix::fsys {
class FileSystem;
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::tools {

// ZIRERAZU.DAT, the checksum checker's record in the root of a disk: a
// simulated file without contents, 100 bytes for each entry it stands for.
namespace check_data {

inline constexpr std::int32_t kEntryBytes = 100;

bool IsDataFile(const fsys::SimFile& file);
// The data file in this directory, or none.
std::shared_ptr<fsys::SimFile> Find(fsys::FileSystem& fs, const fsys::SimDir& directory);
// Made with `entries` entries and added to the root, which is charged its
// size; false (and no file) when it does not fit.
bool Create(fsys::FileSystem& fs, fsys::SimDir& root, std::int32_t entries, const fsys::SimDateTime& now);
// Grows or shrinks the file by `entries` entries (never below 0 bytes),
// charging or crediting the disk; false when the disk lacks the space to grow.
bool Update(fsys::SimDisk& disk, fsys::SimFile& file, std::int32_t entries);

}  // namespace check_data
}  // namespace quorix::tools
