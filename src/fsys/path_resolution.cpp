/*
 * Turns a typed path argument into a disk, a directory and a leaf. ResolveArg splits off the
 * drive, waits for its disk and walks the path with ResolveDir. If the whole path names no
 * directory, it walks again without the last component, which becomes the leaf.
 */
#include "base/run_flags.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"

namespace quorix::fsys {

bool FileSystem::CheckDriveSpec(std::string_view text) {
  if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] == ':') return true;
  SetLastError(message::kInvalidDrive);
  return false;
}

PathSpec FileSystem::ParsePathSpec(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  text = start == std::string_view::npos ? std::string_view{} : text.substr(start);
  PathSpec spec;
  if (CheckDriveSpec(text)) {
    spec.drive = text[0];
    text.remove_prefix(2);
  }
  spec.path = std::string(text.substr(0, kTextMax));
  return spec;
}

std::shared_ptr<SimDir> FileSystem::ResolveDir(SimDisk& disk, std::string_view path) {
  std::shared_ptr<SimDir> dir = disk.CurrentDirOf();
  if (!path.empty() && path.front() == '\\') {
    dir = disk.root;
    path.remove_prefix(1);
  }
  while (dir && !path.empty()) {
    const auto slash = path.find('\\');
    const std::string_view component = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (component == "..") {
      dir = dir->Parent();  // none above the root
    } else {
      dir = FindSubdir(component, *dir);
    }
  }
  return dir;
}

ResolvedArg FileSystem::ResolveArg(std::string_view text) {
  const PathSpec spec = ParsePathSpec(text);
  ResolvedArg result;
  result.disk = WaitForDisk(spec.drive != 0 ? spec.drive : currentDrive);
  // Tested after WaitForDisk, whose dialogue can end through an event; even a disk that was found
  // is then dropped.
  if (flags_.eventPending) return {};  // the caller abandons its command
  if (result.disk == nullptr) return result;
  SimDisk& disk = *result.disk;
  result.directory = disk.CurrentDirOf();
  if (spec.path.empty()) return result;
  if (auto dir = ResolveDir(disk, spec.path)) {
    result.directory = std::move(dir);  // a path naming a directory means the directory
    return result;
  }
  result.leaf = LastComponent(spec.path);
  const std::string_view path = spec.path;
  result.directory = ResolveDir(disk, path.substr(0, path.size() - result.leaf.size()));
  return result;
}

}  // namespace quorix::fsys
