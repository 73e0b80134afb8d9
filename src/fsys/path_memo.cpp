/*
 * Adjusts the remembered path by one step down or up instead of rebuilding it; when Follow returns
 * null, the path has to come in again through Remember.
 */
#include "fsys/path_memo.h"

#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"

namespace quorix::fsys {

const std::string* PathMemo::Follow(const SimDisk& disk, const std::shared_ptr<SimDir>& dir) {
  if (!dir || disk.treeCuts != cuts_) return nullptr;
  const std::shared_ptr<SimDir> known = dir_.lock();
  if (!known) return nullptr;
  if (known == dir) return &path_;
  if (dir->Parent() == known && known->subdirs.Contains(dir.get())) {
    if (!known->IsRoot()) path_ += '\\';
    path_ += dir->name;
  } else if (known->Parent() == dir) {
    path_.erase(dir->IsRoot() ? 1 : path_.rfind('\\'));
  } else {
    return nullptr;
  }
  dir_ = dir;
  return &path_;
}

const std::string& PathMemo::Remember(const SimDisk& disk, const std::shared_ptr<SimDir>& dir,
                                      std::string path) {
  dir_ = dir;
  cuts_ = disk.treeCuts;
  path_ = std::move(path);
  return path_;
}

}  // namespace quorix::fsys
