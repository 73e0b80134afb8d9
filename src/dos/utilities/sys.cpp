// SYS drive: makes a disk bootable.
#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/utilities/system_transfer.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::behaviour {

void Sys(Lab& lab, const CommandArgs& args, bool /*modified*/) {
  const char letter = utilities::DriveArgument(lab, args, 1);
  if (letter == 0) return;
  auto& console = lab.console();
  auto& fs = lab.fs();
  fsys::SimDisk* disk = fs.WaitForDisk(letter);
  if (lab.flags.Interrupted()) return;
  // The user gave up at the Not-ready dialogue: there is nothing to write to.
  if (disk == nullptr) {
    console.WriteLine("Invalid drive");
    return;
  }
  if (fs.GuardCheck(fsys::WriteKind::WriteSector, std::string("in ") + letter + ":")) return;
  if (lab.flags.Interrupted()) return;
  utilities::TransferSystem(lab, *disk);
}

}  // namespace quorix::dos::behaviour
