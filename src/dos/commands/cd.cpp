#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/dos.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"

namespace quorix::dos::commands {

// CD changes the current directory of the disk the path names; the current
// drive stays (CD A:\X changes drive A: only).
void Cd(Pc& pc, const CommandArgs& args) {
  if (args.count > 1) {
    WriteLine(pc, fsys::message::kInvalidParameter);
    return;
  }
  if (args.count == 0) {
    const std::string prompt = BuildPrompt(pc);
    if (!pc.flags.eventPending) WriteLine(pc, prompt);
    return;
  }
  const auto arg = ResolveArgument(pc, args, 1, VirusHook::AfterEventCheck, Access::Flash);
  if (!arg) return;
  if (!arg->directory || !arg->leaf.empty()) {
    WriteLine(pc, fsys::message::kInvalidDirectory);
    return;
  }
  arg->disk->SetCurrentDir(arg->directory);
}

}  // namespace quorix::dos::commands
