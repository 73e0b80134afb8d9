/*
 * Creates and removes directories on the simulated disk. Both commands take exactly one argument,
 * resolve it, check that it has the form they need and leave the change itself to the file system,
 * whose last error they print on failure. Only a successful change is announced for the disk.
 */
#include <memory>

#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"

namespace quorix::dos::commands {

void Md(Pc& pc, const CommandArgs& args) {
  if (args.count != 1) {
    WriteLine(pc, fsys::message::kInvalidParameterCount);
    return;
  }
  const auto arg = ResolveArgument(pc, args, 1, VirusHook::BeforeEventCheck, Access::Flash);
  if (!arg) return;
  // The leaf is the name to create. If it is empty, the argument led to a directory that exists
  // already, so there is nothing new to make.
  if (!arg->directory || arg->leaf.empty()) {
    WriteLine(pc, fsys::message::kCannotCreateDir);
    return;
  }
  // A new directory carries the host's real time, not the simulated clock.
  const platform::HostDateTime now = pc.platform.Now();
  const fsys::SimDateTime stamp{static_cast<std::int16_t>(now.year),   static_cast<std::int16_t>(now.month),
                                static_cast<std::int16_t>(now.day),    static_cast<std::int16_t>(now.hour),
                                static_cast<std::int16_t>(now.minute), static_cast<std::int16_t>(now.second)};
  auto made = std::make_shared<fsys::SimDir>(arg->leaf, stamp, 0, nullptr, nullptr);
  if (!pc.fs.MakeDir(made, *arg->directory)) {
    WriteLine(pc, pc.fs.LastError());
    return;
  }
  pc.notify.Changed(Notice::Disk(*arg->disk));
}

void Rd(Pc& pc, const CommandArgs& args) {
  if (args.count != 1) {
    WriteLine(pc, fsys::message::kInvalidParameterCount);
    return;
  }
  // Here the whole argument must resolve to a directory; a leaf left over means that its last part
  // did not name one.
  const auto arg = ResolveArgument(pc, args, 1, VirusHook::AfterEventCheck, Access::Flash);
  if (!arg) return;
  // A root has no parent to be taken out of.
  if (!arg->directory || !arg->leaf.empty() || arg->directory->IsRoot()) {
    WriteLine(pc, fsys::message::kInvalidPath);
    return;
  }
  if (!pc.fs.RemoveDir(*arg->directory, arg->directory->Parent().get())) {
    WriteLine(pc, pc.fs.LastError());
    return;
  }
  pc.notify.Changed(Notice::Disk(*arg->disk));
}

}  // namespace quorix::dos::commands
