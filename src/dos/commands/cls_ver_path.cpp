/*
 * Clears the console, prints the version line, or shows and replaces the search path held by
 * pc.fs.
 */
#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"

namespace quorix::dos::commands {

void Cls(Pc& pc, const CommandArgs&) { pc.console.ClearWindow(); }

void Ver(Pc& pc, const CommandArgs&) { WriteLine(pc, "restricted simulation of DOS 3.2"); }

// The search path is taken as typed; nothing is checked.
void Path(Pc& pc, const CommandArgs& args) {
  auto& fs = pc.fs;
  if (args.count == 0) {
    WriteLine(pc, fs.SearchPath());
    return;
  }
  if (args.count > 1 || args.words[1].find(',') != std::string::npos) {
    WriteLine(pc, fsys::message::kInvalidParameterCount);
    return;
  }
  // A lone ";" empties the path, since PATH without arguments only shows it.
  fs.SetSearchPath(args.words[1] == ";" ? "" : args.words[1]);
}

}  // namespace quorix::dos::commands
