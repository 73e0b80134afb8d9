/*
 * Prints the listing of one directory of the simulated disk. The command resolves its optional
 * argument, which also switches the drive light on, passes the result to the listing and puts the
 * light out once that returns. The listing writes label and path, then sub-directories, then
 * visible files, and closes with the totals.
 */
#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"
#include "virus/moments.h"

namespace quorix::dos::commands {
namespace {

std::string StampText(const fsys::SimDateTime& stamp) {
  return ListingDate(stamp) + "  " + ListingTime(stamp);
}

// The name's 8 columns and the 15 of the literal put the stamp at column 23, just as 8+1+3+1+8+2
// does in a file row.
std::string DirectoryLine(std::string_view name, const fsys::SimDateTime& stamp) {
  return PaddedRight(name, 8) + "     <DIR>     " + StampText(stamp);
}

// The listing proper; the caller puts the light out afterwards.
void List(Pc& pc, const fsys::ResolvedArg& arg) {
  auto& console = pc.console;
  const char letter = pc.fs.LetterOf(arg.disk);
  console.WriteText(std::string("Disk, Drive ") + letter + ", has ");
  console.WriteLine(arg.disk->Label().empty() ? std::string("no name") : "the name " + arg.disk->Label());
  if (!arg.directory) {
    console.WriteLine(fsys::message::kInvalidDirectory);
    return;
  }
  const fsys::SimDir& dir = *arg.directory;
  // Cut as every text is: a deep tree makes the path long.
  console.WriteLine(
      (std::string("Directory of ") + letter + ":" + fsys::FullPath(dir)).substr(0, fsys::kTextMax));
  console.WriteLine(" ");

  int count = 0;
  // An empty leaf means the argument named a directory as a whole; with a pattern such as *.COM
  // only files are listed, no sub-directories.
  if (arg.leaf.empty()) {
    if (!dir.IsRoot()) {
      console.WriteLine(DirectoryLine(".", dir.stamp));
      console.WriteLine(DirectoryLine("..", dir.stamp));
      count += 2;
    }
    for (const auto& sub : dir.subdirs) {
      console.WriteLine(DirectoryLine(sub->name, sub->stamp));
      ++count;
    }
  }
  const fsys::FileName83 pattern = fsys::ParseName(arg.leaf);
  for (const auto& file : dir.files) {
    if (file->IsHidden()) continue;
    if (!arg.leaf.empty() && !fsys::MatchName(file->name, pattern)) continue;
    console.WriteLine(PaddedRight(file->name.base, 8) + " " + PaddedRight(file->name.ext, 3) + " " +
                      RightAligned(pc.virus.VisibleFileSize(*file), 8) + "  " + StampText(file->stamp));
    ++count;
  }

  // The two dot entries count as well, so an empty sub-directory reports 2, while an empty root
  // ends up here with 0.
  if (count == 0) {
    console.WriteLine(fsys::message::kFileNotFound);
  } else {
    console.WriteText(RightAligned(count, 8) + " " + "file(s) ");
    console.WriteLine(RightAligned(arg.disk->FreeBytes(), 9) + " " + "bytes free");
  }
}

}  // namespace

void Dir(Pc& pc, const CommandArgs& args) {
  if (args.count > 1) {
    WriteLine(pc, fsys::message::kInvalidParameter);
    return;
  }
  const auto arg = ResolveArgument(pc, args, 1, VirusHook::AfterEventCheck, Access::LightStaysOn);
  // Without a result the light was never switched on, so there is nothing to put out.
  if (!arg) return;
  List(pc, *arg);
  pc.fs.SetDriveLight(arg->disk, false);
}

}  // namespace quorix::dos::commands
