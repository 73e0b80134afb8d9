#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/ring_list.h"
#include "fsys/sim_date_time.h"
#include "fsys/sim_file.h"

namespace quorix::fsys {

class SimDisk;

// One directory. It owns its sub-directories and files through its two lists
// (shared ownership, see RingList); the link to the parent is weak, the link
// to the disk plain (disks live as long as the file system). A directory that
// outlives its place in the tree (someone still holds it after a FORMAT) is
// detached: its `disk` is none, and once its parent is gone it has none
// either. The checked operations refuse a detached directory. Directories
// are made with std::make_shared, so that a child can link to its parent.
class SimDir : public base::RingNode, public std::enable_shared_from_this<SimDir> {
 public:
  static constexpr std::size_t kNameMax = 8;
  static constexpr std::int32_t kSize = 1024;

  // The name is cut to 8 characters.
  SimDir(std::string_view dirName, SimDateTime made, std::uint16_t attrs,
         const std::shared_ptr<SimDir>& parentDir, SimDisk* onDisk);
  SimDir(const SimDir&) = delete;
  SimDir& operator=(const SimDir&) = delete;

  std::string name;  // empty for a root
  std::int32_t sizeBytes = kSize;
  SimDateTime stamp;
  std::uint16_t attributes = 0;
  base::RingList<SimDir> subdirs;  // in creation order
  base::RingList<SimFile> files;   // in creation order
  std::weak_ptr<SimDir> parent;    // none for a root
  SimDisk* disk = nullptr;         // none once detached

  std::shared_ptr<SimDir> Parent() const { return parent.lock(); }
  SimDisk* Disk() const { return disk; }
  bool IsRoot() const { return parent.expired(); }
};

// Depth first, a directory's sub-directories before its own files.
template <class Visit>
void ForEachFile(const SimDir& dir, Visit&& visit) {
  for (const auto& sub : dir.subdirs) ForEachFile(*sub, visit);
  for (const auto& file : dir.files) visit(*file);
}

// What a tree takes of its disk's free space: each file its total size,
// each directory but a root 1024 bytes.
std::int64_t ChargedBytes(const SimDir& dir);

// Cuts the disk link of dir and everything below it.
void DetachTree(SimDir& dir);

}  // namespace quorix::fsys
