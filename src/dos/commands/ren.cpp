#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"

namespace quorix::dos::commands {
namespace {

// REN *.COM *.BAK: each matching file keeps the part the old pattern left open.
int RenameMatching(Pc& pc, const fsys::ResolvedArg& arg, const fsys::FileName83& oldName,
                   fsys::FileName83 newName) {
  auto& fs = pc.fs;
  fsys::SimDir& dir = *arg.directory;
  const bool keepBase = oldName.base == "*";
  const std::string target = std::string("in ") + fs.LetterOf(arg.disk) + ":" + fsys::FullPath(dir) + "\\.";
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
      WriteLine(pc, "Duplicate file name");
      return -1;  // earlier renames stay
    }
    if (fs.GuardCheck(fsys::WriteKind::WriteFile, target)) {
      if (pc.flags.eventPending) return -1;
      continue;
    }
    file->name = newName;
  }
  return renamed;
}

int RenameOne(Pc& pc, const fsys::ResolvedArg& arg, const fsys::FileName83& oldName,
              const fsys::FileName83& newName) {
  auto& fs = pc.fs;
  const auto file = fs.FindFile(oldName, *arg.directory);
  if (!file) return 0;
  if (fs.FindFile(newName, *arg.directory)) {
    WriteLine(pc, "Duplicate file name");
    return -1;
  }
  if (fs.GuardCheck(fsys::WriteKind::WriteSector, std::string("in ") + fs.LetterOf(arg.disk) + ":"))
    return -1;
  file->name = newName;
  return 1;
}

}  // namespace

// Both names lie in one directory; REN checks neither write protection nor
// the read-only attribute and keeps stamp, size and marks.
void Ren(Pc& pc, const CommandArgs& args) {
  if (args.count != 2) {
    WriteLine(pc, fsys::message::kInvalidParameterCount);
    return;
  }
  const auto from = ResolveArgument(pc, args, 1, VirusHook::AfterEventCheck, Access::Flash);
  if (!from) return;
  if (!from->directory) {
    WriteLine(pc, fsys::message::kInvalidDirectory);
    return;
  }
  const auto to = ResolveArgument(pc, args, 2, VirusHook::None, Access::None);
  if (!to) return;
  if (to->disk != from->disk) {
    WriteLine(pc, fsys::message::kInvalidDrive);
    return;
  }
  pc.fs.DriveAccess(to->disk);
  if (to->directory != from->directory) {
    WriteLine(pc, fsys::message::kInvalidDirectory);
    return;
  }
  if (from->leaf.empty() || to->leaf.empty()) {
    WriteLine(pc, fsys::message::kInvalidFileName);
    return;
  }
  const fsys::FileName83 oldName = fsys::ParseName(from->leaf);
  const fsys::FileName83 newName = fsys::ParseName(to->leaf);
  if (fsys::HasWildcard(oldName) != fsys::HasWildcard(newName)) {
    WriteLine(pc, fsys::message::kInvalidFileName);
    return;
  }
  // A new name without base (over-long parts are emptied) would leave a file
  // that no command could name again, unless each file keeps its own base.
  const bool baseFromFile = fsys::HasWildcard(oldName) && oldName.base == "*";
  if (newName.base.empty() && !baseFromFile) {
    WriteLine(pc, fsys::message::kInvalidFileName);
    return;
  }
  const int renamed = fsys::HasWildcard(oldName) ? RenameMatching(pc, *from, oldName, newName)
                                                 : RenameOne(pc, *from, oldName, newName);
  if (renamed < 0) return;
  if (renamed == 0) {
    WriteLine(pc, fsys::message::kFileNotFound);
    return;
  }
  pc.notify.Changed(Notice::Disk(*from->disk));
}

}  // namespace quorix::dos::commands
