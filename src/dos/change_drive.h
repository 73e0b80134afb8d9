#pragma once

#include <string_view>

namespace quorix {
class Lab;
}

namespace quorix::dos {

// The command of a drive letter and a colon: A: waits for a disk; any drive
// but A: and C: is "Invalid drive".
void ChangeDrive(Lab& lab, std::string_view line);

}  // namespace quorix::dos
