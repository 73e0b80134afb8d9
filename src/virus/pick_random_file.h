#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::platform {
class Platform;
}
namespace quorix::fsys {
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::virus {

// A file and the directory that holds it.
struct FileInDir {
  std::shared_ptr<fsys::SimFile> file;
  std::shared_ptr<fsys::SimDir> directory;
};

// One of the disk's files that match the pattern ("*.COM"), all equally
// likely, walking sub-directories before a directory's own files; with
// onlyClean the infected ones do not count. None when no file counts.
std::optional<FileInDir> PickRandomFile(platform::Platform& platform, const fsys::SimDisk& disk,
                                        std::string_view pattern, bool onlyClean);

// C:\DOS\FORMAT.COM as the virus names it: the drive letter, the full path
// of the directory, a backslash unless that is the root, and the file's name.
std::string VictimPath(char letter, const fsys::SimDir& directory, const fsys::SimFile& file);

}  // namespace quorix::virus
