#include "virus/pick_random_file.h"

#include <cstdint>
#include <string>

#include "fsys/file_name.h"
#include "fsys/paths.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "platform/platform.h"

namespace quorix::virus {
namespace {

// Visits each counting file with its directory until the visit says stop.
template <class Visit>
bool Walk(const std::shared_ptr<fsys::SimDir>& dir, const fsys::FileName83& pattern, bool onlyClean,
          Visit& visit) {
  for (const auto& sub : dir->subdirs)
    if (Walk(sub, pattern, onlyClean, visit)) return true;
  for (const auto& file : dir->files) {
    if (!fsys::MatchName(file->name, pattern) || (onlyClean && file->Infected())) continue;
    if (visit(file, dir)) return true;
  }
  return false;
}

}  // namespace

std::optional<FileInDir> PickRandomFile(platform::Platform& platform, const fsys::SimDisk& disk,
                                        std::string_view pattern, bool onlyClean) {
  if (!disk.root) return std::nullopt;
  const fsys::FileName83 parsed = fsys::ParseName(pattern);
  std::uint32_t count = 0;
  auto counting = [&count](const auto&, const auto&) {
    ++count;
    return false;
  };
  Walk(disk.root, parsed, onlyClean, counting);
  if (count == 0) return std::nullopt;

  std::uint32_t left = platform.Random(count);
  std::optional<FileInDir> picked;
  auto picking = [&](const std::shared_ptr<fsys::SimFile>& file, const std::shared_ptr<fsys::SimDir>& dir) {
    // With left at 2, two files are passed over and the third is taken. The walk stops there, so
    // the wrapped counter is not read again.
    if (left-- != 0) return false;
    picked = FileInDir{file, dir};
    return true;
  };
  Walk(disk.root, parsed, onlyClean, picking);
  return picked;
}

std::string VictimPath(char letter, const fsys::SimDir& directory, const fsys::SimFile& file) {
  std::string path(1, letter);
  path += ':';
  const std::string dirPath = fsys::FullPath(directory);
  path += dirPath;
  if (dirPath != "\\") path += '\\';
  return path + fsys::FullName(file.name);
}

}  // namespace quorix::virus
