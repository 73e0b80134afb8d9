/*
 * Builds a directory and walks a tree through `subdirs`, either to total what it takes of the disk
 * or to cut its disk links.
 */
#include "fsys/sim_dir.h"

#include "fsys/sim_disk.h"

namespace quorix::fsys {

SimDir::SimDir(std::string_view dirName, SimDateTime made, std::uint16_t attrs,
               const std::shared_ptr<SimDir>& parentDir, SimDisk* onDisk)
    : name(dirName.substr(0, kNameMax)), stamp(made), attributes(attrs), parent(parentDir), disk(onDisk) {}

std::int64_t ChargedBytes(const SimDir& dir) {
  std::int64_t bytes = dir.IsRoot() ? 0 : SimDir::kSize;
  for (const auto& file : dir.files) bytes += file->TotalSize();
  for (const auto& sub : dir.subdirs) bytes += ChargedBytes(*sub);
  return bytes;
}

void DetachTree(SimDir& dir) {
  // Counts only a directory still linked, so detaching the same tree twice adds nothing.
  if (dir.disk != nullptr) ++dir.disk->treeCuts;
  dir.disk = nullptr;
  for (const auto& sub : dir.subdirs) DetachTree(*sub);
}

}  // namespace quorix::fsys
