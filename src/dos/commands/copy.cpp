#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"
#include "virus/moments.h"

namespace quorix::dos::commands {
namespace {

struct CopyJob {
  const fsys::ResolvedArg& source;
  const fsys::ResolvedArg& target;
};

// What the write guard is shown: C:\DOS\SONG.COM, A:\SONG.COM.
std::string TargetText(Pc& pc, const fsys::ResolvedArg& target, const fsys::FileName83& name) {
  std::string text = std::string(1, pc.fs.LetterOf(target.disk)) + ":" + fsys::FullPath(*target.directory);
  if (!target.directory->IsRoot()) text += "\\";
  return text + fsys::FullName(name);
}

void CreationFailed(Pc& pc) {
  WriteLine(pc, pc.fs.LastError());
  WriteLine(pc, "Error when creating a file");
}

// A "*" in the new name matches other files too: one of them would still
// stand in the way once the file to be replaced is gone.
bool NameTakenByAnother(const fsys::SimDir& dir, const fsys::FileName83& name,
                        const fsys::SimFile& replaced) {
  for (const auto& file : dir.files) {
    if (file.get() != &replaced && fsys::MatchName(file->name, name)) return true;
  }
  return false;
}

// One source file; true when it was copied.
bool CopyOne(Pc& pc, const CopyJob& job, const fsys::SimFile& file,
             const std::shared_ptr<fsys::SimFile>& existing, const fsys::FileName83& targetName) {
  auto& fs = pc.fs;
  fsys::SimDir& targetDir = *job.target.directory;
  if (existing.get() == &file || (job.source.directory == job.target.directory && job.target.leaf.empty())) {
    WriteLine(pc, "File cannot be copied onto itself");
    WriteLine(pc, "");
    return false;
  }
  const fsys::SimDisk* disk = targetDir.Disk();
  const bool deletable = existing && disk != nullptr && !disk->WriteProtected() && !existing->IsReadOnly();
  // A deletion that is refused (read-only file, write-protected disk) comes
  // first: the source is not read then.
  if (existing && !deletable && !fs.DeleteFile(*existing, targetDir)) {
    CreationFailed(pc);
    return false;
  }
  auto copy = pc.virus.CopyOf(file);
  fs.DriveAccess(job.source.disk);
  // The target name is taken as typed, a "*" included: COPY A.COM *.BAK makes *.BAK.
  if (!job.target.leaf.empty()) copy->name = targetName;
  // The file to be replaced goes only once the write can happen: a write the
  // guard refuses, a name another file still takes, or a copy too large for
  // the room the old file leaves, keeps the old file.
  if (fs.GuardCheck(fsys::WriteKind::WriteFile, TargetText(pc, job.target, copy->name))) return false;
  if (existing) {
    if (deletable && NameTakenByAnother(targetDir, copy->name, *existing)) {
      fs.SetLastError(fsys::message::kFileNameExists);
      CreationFailed(pc);
      return false;
    }
    if (deletable && std::int64_t{disk->FreeBytes()} + existing->TotalSize() < copy->TotalSize()) {
      fs.SetLastError(fsys::message::kInsufficientSpace);
      CreationFailed(pc);
      return false;
    }
    // A copy replaces a file of the same name without asking.
    if (!fs.DeleteFile(*existing, targetDir)) {
      CreationFailed(pc);
      return false;
    }
  }
  fs.DriveAccess(job.target.disk);
  const bool added = fs.AddFile(copy, targetDir);
  if (!added) CreationFailed(pc);
  fs.DriveAccess(job.target.disk);
  return added;
}

}  // namespace

void Copy(Pc& pc, const CommandArgs& args) {
  if (args.count < 1 || args.count > 2) {
    WriteLine(pc, fsys::message::kInvalidParameterCount);
    return;
  }
  const auto source = ResolveArgument(pc, args, 1, VirusHook::AfterEventCheck, Access::Flash);
  if (!source) return;
  if (!source->directory) {
    WriteLine(pc, fsys::message::kInvalidDirectory);
    return;
  }
  const auto target = ResolveArgument(pc, args, 2, VirusHook::AfterEventCheck, Access::Flash);
  if (!target) return;
  if (!target->directory) {
    WriteLine(pc, fsys::message::kInvalidDirectory);
    return;
  }

  auto& fs = pc.fs;
  const CopyJob job{*source, *target};
  const fsys::SimDir& sourceDir = *source->directory;
  const fsys::FileName83 sourcePattern = fsys::ParseName(source->leaf);
  fsys::FileName83 targetName = fsys::ParseName(target->leaf);
  // Over-long parts are emptied: a copy named ABCDEFGHIJK or "." would have
  // no name that any command could give again.
  if (!target->leaf.empty() && targetName.base.empty()) {
    WriteLine(pc, fsys::message::kInvalidFileName);
    return;
  }
  int copied = 0;
  bool anyMatch = false;
  // The live list: a copy into the same directory is met again further on.
  // The file visited is never taken out, so the walk goes on from it.
  for (const fsys::SimFile* file = sourceDir.files.RingFirst(); file != nullptr;
       file = sourceDir.files.RingNext(file)) {
    if (file->IsHidden()) continue;
    if (target->leaf.empty()) targetName = file->name;
    const auto existing = fs.FindFile(targetName, *target->directory);
    if (!source->leaf.empty() && !fsys::MatchName(file->name, sourcePattern)) continue;
    anyMatch = true;
    if (source->leaf.empty() || fsys::HasWildcard(sourcePattern)) WriteLine(pc, fsys::FullName(file->name));
    const auto keep = sourceDir.files.Share(file);  // the record outlives any change below
    if (!keep) break;
    if (CopyOne(pc, job, *keep, existing, targetName)) ++copied;
    if (pc.flags.eventPending) return;
  }
  if (!anyMatch) {
    WriteLine(pc, fsys::message::kFileNotFound);
    return;
  }
  pc.notify.Changed(Notice::Disk(*target->disk));
  WriteLine(pc, RightAligned(copied, 8) + " " + "file(s) copied");
}

}  // namespace quorix::dos::commands
