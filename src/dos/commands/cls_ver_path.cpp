#include "dos/command_args.h"
#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::commands {

void Cls(Lab& lab, const CommandArgs&) { lab.console().ClearWindow(); }

void Ver(Lab& lab, const CommandArgs&) { WriteLine(lab, "restricted simulation of DOS 3.2"); }

// The search path is taken as typed; nothing is checked.
void Path(Lab& lab, const CommandArgs& args) {
  auto& fs = lab.fs();
  if (args.count == 0) {
    WriteLine(lab, fs.SearchPath());
    return;
  }
  if (args.count > 1 || args.words[1].find(',') != std::string::npos) {
    WriteLine(lab, "Invalid number of parameters");
    return;
  }
  fs.SetSearchPath(args.words[1] == ";" ? "" : args.words[1]);
}

}  // namespace quorix::dos::commands
