// ATTRIB [+R | -R] path: shows or sets the read-only attribute.
#include <string>

#include "dos/behaviours.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"
#include "virus/moments.h"

namespace quorix::dos::behaviour {
namespace {

enum class AttribMode { Show, Set };

// Before setting, a write-protected disk raises the Not-ready dialogue: the
// user may take the tab off on the desktop and retry.
fsys::ResolvedArg ResolveForWriting(Pc& pc, const std::string& path) {
  auto& fs = pc.fs;
  fsys::ResolvedArg arg = fs.ResolveArg(path);
  while (arg.disk != nullptr && arg.disk->WriteProtected() && !pc.flags.Interrupted()) {
    if (!fs.NotReadyPrompt(fs.LetterOf(arg.disk))) break;
    arg = fs.ResolveArg(path);
  }
  return arg;
}

// The files of the directory that match, hidden ones included; true when
// there was one.
bool ForMatchingFiles(Pc& pc, const fsys::ResolvedArg& arg, AttribMode mode, bool readOnly) {
  auto& fs = pc.fs;
  auto& console = pc.console;
  fsys::SimDir& dir = *arg.directory;
  const fsys::FileName83 pattern = fsys::ParseName(arg.leaf);
  const std::string target = std::string("in ") + fs.LetterOf(arg.disk) + ":" + fsys::FullPath(dir) + "\\.";
  int counted = 0;
  for (const auto& file : dir.files.Snapshot()) {
    if (!fsys::MatchName(file->name, pattern)) continue;
    ++counted;
    if (mode == AttribMode::Show) {
      console.WriteText(file->IsReadOnly() ? "R " : "  ");
      console.WriteLine(fsys::FullName(file->name));
    } else {
      if (!fs.GuardCheck(fsys::WriteKind::WriteFile, target)) file->readOnly = readOnly;
      if (pc.flags.Interrupted()) break;  // the guard's question was cut short by the menu
    }
  }
  return counted > 0;
}

}  // namespace

void Attrib(Pc& pc, const CommandArgs& args, bool /*modified*/) {
  auto& console = pc.console;
  auto& fs = pc.fs;
  const bool twoWords = args.count == 2;
  if (args.count < 1 || args.count > 2 || (twoWords && args.words[1] != "+R" && args.words[1] != "-R")) {
    console.WriteLine("Syntax error");
    return;
  }
  const AttribMode mode = twoWords ? AttribMode::Set : AttribMode::Show;
  fsys::ResolvedArg arg;
  if (mode == AttribMode::Show) {
    arg = fs.ResolveArg(args.words[1]);
  } else {
    arg = ResolveForWriting(pc, args.words[2]);
    pc.virus.DirectoryTouched(arg.directory.get());
    if (arg.disk != nullptr && arg.disk->WriteProtected()) return;
  }
  const bool readOnly = twoWords && args.words[1] == "+R";

  if (pc.flags.Interrupted()) return;
  if (arg.disk == nullptr) {
    console.WriteLine(fsys::message::kInvalidDrive);
    return;
  }
  fs.DriveAccess(arg.disk);
  if (!arg.directory) {
    console.WriteLine(fsys::message::kInvalidDirectory);
    return;
  }
  fs.SetDriveLight(arg.disk, true);
  if (!ForMatchingFiles(pc, arg, mode, readOnly)) {
    console.WriteLine(fsys::message::kFileNotFound);
  } else if (mode == AttribMode::Set) {
    pc.notify.Changed(Notice::Disk(*arg.disk));
  }
  fs.SetDriveLight(arg.disk, false);
}

}  // namespace quorix::dos::behaviour
