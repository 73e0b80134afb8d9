#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"

namespace quorix::dos::commands {
namespace {

bool ConfirmDeleteAll(Pc& pc) {
  auto& console = pc.console;
  console.WriteText("Are you sure (Y/N)?  ");
  std::string answer;
  console.ReadLine(answer, gui::Remember::No);
  if (pc.flags.eventPending) return false;
  return answer == "Y" || answer == "y";
}

// Deletes the matching visible files, each once in list order; the light is
// on throughout.
void DeleteMatching(Pc& pc, fsys::SimDir& dir, const std::string& leaf) {
  auto& fs = pc.fs;
  const fsys::FileName83 pattern = fsys::ParseName(leaf);
  int deleted = 0;
  int matched = 0;
  for (const auto& file : dir.files.Snapshot()) {
    if (file->IsHidden()) continue;
    if (!leaf.empty() && !fsys::MatchName(file->name, pattern)) continue;
    // A path naming a directory gives no pattern at all: nothing is found. (A
    // file that matched the leaf is always found.)
    if (leaf.empty() && !fs.FindFile(pattern, dir)) {
      WriteLine(pc, fs.LastError());
      return;
    }
    ++matched;
    if (fs.GuardCheck(fsys::WriteKind::DeleteFiles, "")) return;  // files deleted so far stay deleted
    if (fs.DeleteFile(*file, dir)) {
      ++deleted;
    } else {
      WriteLine(pc, fs.LastError());
    }
  }
  if (matched == 0) {
    WriteLine(pc, fsys::message::kFileNotFound);
  } else if (dir.disk != nullptr) {
    pc.notify.Changed(Notice::Disk(*dir.disk));
  }
  if (deleted > 2) WriteLine(pc, RightAligned(deleted, 8) + " " + "files deleted");
}

}  // namespace

void Del(Pc& pc, const CommandArgs& args) {
  if (args.count != 1) {
    WriteLine(pc, fsys::message::kInvalidParameterCount);
    return;
  }
  const auto arg = ResolveArgument(pc, args, 1, VirusHook::AfterEventCheck, Access::Flash);
  if (!arg) return;
  if (!arg->directory) {
    WriteLine(pc, fsys::message::kInvalidDirectory);
    return;
  }
  if (arg->leaf == "*.*" && !ConfirmDeleteAll(pc)) return;
  auto& fs = pc.fs;
  fs.SetDriveLight(arg->disk, true);
  DeleteMatching(pc, *arg->directory, arg->leaf);
  fs.SetDriveLight(arg->disk, false);
}

}  // namespace quorix::dos::commands
