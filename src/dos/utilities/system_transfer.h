#pragma once

namespace quorix {
struct CommandArgs;
}
namespace quorix::dos {
struct Pc;
}
namespace quorix::fsys {
class SimDisk;
}

namespace quorix::dos::utilities {

// Writes IBMIO.SYS, IBMDOS.SYS and COMMAND.COM into the disk's root and gives
// it a new boot sector (which drives out a boot virus). The first file that
// cannot be written ends the transfer with its message; the files written so
// far stay. True when all three were written.
bool TransferSystem(Pc& pc, fsys::SimDisk& disk);

// The drive that SYS and FORMAT take as their first argument, on a line of
// at most maxCount arguments: 'A' or 'C' for the exact words A: and C:; else
// the character 0, with what was wrong written.
char DriveArgument(Pc& pc, const CommandArgs& args, int maxCount);

}  // namespace quorix::dos::utilities
