#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorix::fsys {

class SimDir;
class SimDisk;

// The full path of the directory a disk's prompt named last, kept so that a
// prompt after a step down or up a deep tree costs that step, not the depth.
// A directory's name and parent never change while it is in the tree, and
// every way out of the tree (RD, FORMAT, a wiped disk) cuts its disk link,
// which the disk counts (`SimDisk::treeCuts`): while that count stands, the
// remembered directory is still in the tree, and so are its parent and every
// sub-directory its list holds.
class PathMemo {
 public:
  // dir's full path (as FullPath writes it) when dir is the remembered
  // directory, its parent or one of its sub-directories and no directory has
  // left disk's tree since; dir then is in the tree. None otherwise.
  const std::string* Follow(const SimDisk& disk, const std::shared_ptr<SimDir>& dir);
  // Remembers dir, which is in disk's tree, with its full path.
  const std::string& Remember(const SimDisk& disk, const std::shared_ptr<SimDir>& dir, std::string path);

 private:
  std::weak_ptr<SimDir> dir_;
  std::uint64_t cuts_ = 0;
  std::string path_;
};

}  // namespace quorix::fsys
