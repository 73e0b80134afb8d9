#pragma once

#include <string_view>

namespace quorix::dos {
struct Pc;
}

namespace quorix::dos {

// The command of a drive letter and a colon: A: waits for a disk; any drive
// but A: and C: is "Invalid drive".
void ChangeDrive(Pc& pc, std::string_view line);

}  // namespace quorix::dos
