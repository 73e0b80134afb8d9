#pragma once

#include <string>
#include <string_view>

namespace quorix::fsys {
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys
namespace quorix::help {
class PageBuilder;
}

namespace quorix::shell {

// A file as the disk information lists it: the name padded to 14, the size
// right-aligned in 8, " R" when read-only, then " (infected)" and
// " (hidden)" as they apply; the page keeps its first 37 characters.
std::string FileTreeLine(const fsys::SimFile& file);

// The files of dir, then each sub-directory after an empty line as its path
// (below path) with "\:", followed by its own tree.
void AddFileTree(help::PageBuilder& builder, const fsys::SimDir& dir, std::string_view path);

// The status of a disk and the file tree of its current directory.
void AddDiskStatus(help::PageBuilder& builder, fsys::SimDisk& disk);

}  // namespace quorix::shell
