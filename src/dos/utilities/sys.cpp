// SYS drive: makes a disk bootable.
#include "dos/behaviours.h"
#include "dos/pc.h"
#include "dos/utilities/system_transfer.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"

namespace quorix::dos::behaviour {

void Sys(Pc& pc, const CommandArgs& args, bool /*modified*/) {
  const char letter = utilities::DriveArgument(pc, args, 1);
  if (letter == 0) return;
  auto& console = pc.console;
  auto& fs = pc.fs;
  fsys::SimDisk* disk = fs.WaitForDisk(letter);
  if (pc.flags.Interrupted()) return;
  // The user gave up at the Not-ready dialogue: there is nothing to write to.
  if (disk == nullptr) {
    console.WriteLine(fsys::message::kInvalidDrive);
    return;
  }
  if (fs.GuardCheck(fsys::WriteKind::WriteSector, std::string("in ") + letter + ":")) return;
  if (pc.flags.Interrupted()) return;
  utilities::TransferSystem(pc, *disk);
}

}  // namespace quorix::dos::behaviour
