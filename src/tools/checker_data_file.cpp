// ZIRERAZU.DAT: the record of the checksum entries in the root of a disk.
#include "tools/checker_data_file.h"

#include <algorithm>

#include "fsys/file_name.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"

namespace quorix::tools::check_data {
namespace {

// Enough for every entry a disk can hold, so that no product overflows.
constexpr std::int64_t kMaxEntries = 1'000'000;

fsys::FileName83 DataName() { return fsys::FileName83::Make("ZIRERAZU", "DAT"); }

std::int32_t BytesFor(std::int64_t entries) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(entries, -kMaxEntries, kMaxEntries) *
                                   kEntryBytes);
}

}  // namespace

bool IsDataFile(const fsys::SimFile& file) { return file.name == DataName(); }

std::shared_ptr<fsys::SimFile> Find(fsys::FileSystem& fs, const fsys::SimDir& directory) {
  return fs.FindFile(DataName(), directory);
}

bool Create(fsys::FileSystem& fs, fsys::SimDir& root, std::int32_t entries, const fsys::SimDateTime& now) {
  auto file = std::make_shared<fsys::SimFile>(DataName(), std::max(BytesFor(entries), 0), now, 0,
                                              fsys::ProgramBehaviour::NotAProgram);
  return fs.AddFile(file, root);
}

bool Update(fsys::SimDisk& disk, fsys::SimFile& file, std::int32_t entries) {
  return disk.ResizeFile(file, std::max(file.size + BytesFor(entries), 0));
}

}  // namespace quorix::tools::check_data
