/*
 * Finds the file that a command word starts. The directory given by the caller is tried first,
 * then each entry of the search path from left to right, and the first hit wins. An entry is
 * turned into a directory by its form: on the floppy, on another drive, or relative. A pending
 * event while waiting for the floppy ends the whole search.
 */
#include "dos/find_program.h"

#include <span>
#include <string_view>
#include <vector>

#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "fsys/program_files.h"

namespace quorix::dos {
namespace {

// The result is a view into the shared table: all of it when no extension was typed, a single
// element for a startable one such as EXE, and nothing for any other.
std::span<const std::string_view> ExtensionsToTry(const fsys::FileName83& name) {
  const auto& startable = fsys::kStartableExtensions;
  if (name.ext.empty()) return startable;
  for (std::size_t i = 0; i < startable.size(); ++i) {
    if (name.ext == startable[i]) return std::span(startable).subspan(i, 1);
  }
  return {};  // SONG.TXT is never a program
}

// All extensions are tried here before the search moves on, so a later choice of extension in an
// earlier directory beats the first choice in a later one.
std::shared_ptr<fsys::SimFile> TryDirectory(fsys::FileSystem& fs, const fsys::FileName83& name,
                                            std::span<const std::string_view> extensions,
                                            const fsys::SimDir& dir) {
  fsys::FileName83 candidate{name.base, {}};
  for (const std::string_view ext : extensions) {
    candidate.ext = ext;
    if (auto file = fs.FindFile(candidate, dir)) return file;
  }
  return nullptr;
}

// The directory an entry X:\NAME names on a disk: its root, or one
// sub-directory of the root.
std::shared_ptr<fsys::SimDir> EntryOnDisk(fsys::FileSystem& fs, fsys::SimDisk& disk, std::string_view rest) {
  if (rest.empty()) return disk.root;
  return fs.FindSubdir(rest, *disk.root);
}

// The views point into the argument, which must outlive them. "C:\DOS;;TOOLS;" gives three
// entries, the middle one empty; an empty path gives none.
std::vector<std::string_view> SplitEntries(std::string_view path) {
  std::vector<std::string_view> entries;
  if (path.empty()) return entries;
  if (path.back() == ';') path.remove_suffix(1);  // a ";" at the very end ends nothing
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find(';', start);
    entries.push_back(
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return entries;
}

}  // namespace

std::shared_ptr<fsys::SimFile> FindProgram(Pc& pc, std::string_view name, const fsys::SimDir& dir,
                                           std::string_view searchPath) {
  auto& fs = pc.fs;
  const fsys::FileName83 program = fsys::ParseName(name);
  const std::span<const std::string_view> extensions = ExtensionsToTry(program);
  if (auto file = TryDirectory(fs, program, extensions, dir)) return file;

  // The entries point into a copy: the Not-ready dialogue on the way serves
  // the menus, and nothing may pull the text from under them.
  const std::string path(searchPath);
  for (const std::string_view entry : SplitEntries(path)) {
    std::shared_ptr<fsys::SimDir> candidate;
    if (entry.starts_with("A:\\")) {
      fsys::SimDisk* disk = fs.WaitForDisk('A');
      // The wait may have ended because of an event rather than a disk, so this is checked before
      // the disk is used.
      if (pc.flags.eventPending) return nullptr;
      if (disk != nullptr) candidate = EntryOnDisk(fs, *disk, entry.substr(3));
    } else if (entry.size() >= 3 && entry[0] >= 'B' && entry[0] <= 'Z' && entry.substr(1, 2) == ":\\") {
      // Only C: is looked up here. Any other letter from B to Z gets the message, and the search
      // goes on with the next entry.
      fsys::SimDisk* disk = entry[0] == 'C' ? fs.drives.DiskIn('C') : nullptr;
      if (disk == nullptr) {
        pc.console.WriteLine(fsys::message::kInvalidDrive);
        continue;
      }
      candidate = EntryOnDisk(fs, *disk, entry.substr(3));
    } else {
      // Entries of any other form, an empty one included, are looked up below dir, not below a
      // root.
      candidate = fs.FindSubdir(entry, dir);
    }
    if (candidate) {
      if (auto file = TryDirectory(fs, program, extensions, *candidate)) return file;
    }
  }
  return nullptr;
}

}  // namespace quorix::dos
