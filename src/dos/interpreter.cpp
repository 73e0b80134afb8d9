// The command interpreter: one command line at a time.
#include "dos/change_drive.h"
#include "dos/command_line.h"
#include "dos/commands/commands.h"
#include "dos/dos.h"
#include "dos/find_program.h"
#include "dos/pc.h"
#include "dos/run_program.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "virus/moments.h"

namespace quorix::dos {

void Dos::Interpret(const std::string& line) {
  auto& fs = pc_.fs;
  auto& virus = pc_.virus;
  auto& flags = pc_.flags;
  virus.BeforeCommandLine();
  if (flags.eventPending) return;
  const CommandArgs args = ParseCommandLine(line);
  if (line.size() == 2 && line[1] == ':') {
    ChangeDrive(pc_, line);
    return;
  }

  // The command word may name a program by drive and path (C:\DOS\FORMAT).
  const fsys::ResolvedArg word = fs.ResolveArg(args.words[0]);
  if (flags.eventPending) return;
  const commands::InternalCommand internal = commands::FindInternalCommand(args.words[0]);
  if (word.disk == nullptr) {
    pc_.console.WriteLine(fsys::message::kInvalidDrive);
    return;
  }
  if (!word.directory) {
    // CD\ and CD\DOS lead to no directory as a program path, but are CD.
    if (internal != nullptr) {
      internal(pc_, args);
    } else {
      pc_.console.WriteLine(fsys::message::kBadCommand);
    }
    return;
  }

  // The search runs before the internal commands are recognised, so a search
  // path entry A:\ asks for a disk even before DIR.
  const std::shared_ptr<fsys::SimFile> program =
      FindProgram(pc_, word.leaf, *word.directory, fs.SearchPath());
  if (flags.eventPending) return;
  if (internal != nullptr) {
    internal(pc_, args);
    return;
  }
  if (program) {
    RunProgram(pc_, args, word, program);
    return;
  }
  virus.AfterUnknownCommand();
  if (flags.eventPending) return;
  pc_.console.WriteLine(fsys::message::kBadCommand);
}

}  // namespace quorix::dos
