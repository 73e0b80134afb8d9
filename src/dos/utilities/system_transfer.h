#pragma once

#include <string_view>

namespace quorix {
class Lab;
}
namespace quorix::fsys {
class SimDisk;
}

namespace quorix::dos::utilities {

// Writes IBMIO.SYS, IBMDOS.SYS and COMMAND.COM into the disk's root and gives
// it a new boot sector (which drives out a boot virus). The first file that
// cannot be written ends the transfer with its message; the files written so
// far stay. True when all three were written.
bool TransferSystem(Lab& lab, fsys::SimDisk& disk);

// 'A' or 'C' for the exact words A: and C:, else the character 0.
char DriveOfArgument(std::string_view word);

}  // namespace quorix::dos::utilities
