#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quorix::fsys {

class SimDisk;
class SimDir;

// A path argument split at its drive: drive is the character 0 for none.
struct PathSpec {
  char drive = 0;
  std::string path;
};

// What a command's path argument names: the disk, the directory, and the
// leaf (empty when the path names a directory). No disk: the drive is
// invalid or empty (callers print "Invalid drive"); no directory: the path
// before the leaf leads nowhere.
struct ResolvedArg {
  SimDisk* disk = nullptr;
  std::shared_ptr<SimDir> directory;
  std::string leaf;
};

inline constexpr std::size_t kTextMax = 255;

// Everything after the last backslash (the whole text when there is none).
std::string LastComponent(std::string_view text);
// "\" for a root; else \DOS, \DOS\SUB.
std::string FullPath(const SimDir& dir);

}  // namespace quorix::fsys
