#include "dos/command_args.h"
#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "fsys/file_system.h"
#include "lab/lab.h"

namespace quorix::dos::commands {
namespace {

// REN *.COM *.BAK: each matching file keeps the part the old pattern left open.
int RenameMatching(Lab& lab, const fsys::ResolvedArg& arg, const fsys::FileName83& oldName,
                   fsys::FileName83 newName) {
  auto& fs = lab.fs();
  fsys::SimDir& dir = *arg.directory;
  const bool keepBase = oldName.base == "*";
  const std::string target =
      std::string("in ") + fs.LetterOf(arg.disk) + ":" + fsys::FullPath(dir) + "\\.";
  int renamed = 0;
  for (const auto& file : dir.files.Snapshot()) {
    if (!fsys::MatchName(file->name, oldName)) continue;
    ++renamed;
    if (keepBase) {
      newName.base = file->name.base;
    } else {
      newName.ext = file->name.ext;
    }
    if (fs.FindFile(newName, dir)) {
      WriteLine(lab, "Duplicate file name");
      return -1;  // earlier renames stay
    }
    if (fs.GuardCheck(fsys::WriteKind::WriteFile, target)) {
      if (lab.flags.eventPending) return -1;
      continue;
    }
    file->name = newName;
  }
  return renamed;
}

int RenameOne(Lab& lab, const fsys::ResolvedArg& arg, const fsys::FileName83& oldName,
              const fsys::FileName83& newName) {
  auto& fs = lab.fs();
  const auto file = fs.FindFile(oldName, *arg.directory);
  if (!file) return 0;
  if (fs.FindFile(newName, *arg.directory)) {
    WriteLine(lab, "Duplicate file name");
    return -1;
  }
  if (fs.GuardCheck(fsys::WriteKind::WriteSector, std::string("in ") + fs.LetterOf(arg.disk) + ":")) return -1;
  file->name = newName;
  return 1;
}

}  // namespace

// Both names lie in one directory; REN checks neither write protection nor
// the read-only attribute and keeps stamp, size and marks.
void Ren(Lab& lab, const CommandArgs& args) {
  if (args.count != 2) {
    WriteLine(lab, "Invalid number of parameters");
    return;
  }
  const auto from = ResolveArgument(lab, args, 1, VirusHook::AfterEventCheck, Access::Flash);
  if (!from) return;
  if (!from->directory) {
    WriteLine(lab, "Invalid directory");
    return;
  }
  const auto to = ResolveArgument(lab, args, 2, VirusHook::None, Access::None);
  if (!to) return;
  if (to->disk != from->disk) {
    WriteLine(lab, "Invalid drive");
    return;
  }
  lab.fs().DriveAccess(to->disk);
  if (to->directory != from->directory) {
    WriteLine(lab, "Invalid directory");
    return;
  }
  if (from->leaf.empty() || to->leaf.empty()) {
    WriteLine(lab, "Invalid file name");
    return;
  }
  const fsys::FileName83 oldName = fsys::ParseName(from->leaf);
  const fsys::FileName83 newName = fsys::ParseName(to->leaf);
  if (fsys::HasWildcard(oldName) != fsys::HasWildcard(newName)) {
    WriteLine(lab, "Invalid file name");
    return;
  }
  // A new name without base (over-long parts are emptied) would leave a file
  // that no command could name again, unless each file keeps its own base.
  const bool baseFromFile = fsys::HasWildcard(oldName) && oldName.base == "*";
  if (newName.base.empty() && !baseFromFile) {
    WriteLine(lab, "Invalid file name");
    return;
  }
  const int renamed = fsys::HasWildcard(oldName) ? RenameMatching(lab, *from, oldName, newName)
                                                 : RenameOne(lab, *from, oldName, newName);
  if (renamed < 0) return;
  if (renamed == 0) {
    WriteLine(lab, "File not found");
    return;
  }
  RefreshDiskInfoFor(lab, *from->disk);
}

}  // namespace quorix::dos::commands
