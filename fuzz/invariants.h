#pragma once

#include <string_view>

#include "fail.h"

namespace quorix {
class Lab;
}

namespace quorix::fuzz {

// Stops the run with the reason when the lab breaks one of its invariants:
// each disk's free space is its capacity less what its tree charges, and
// every disk's current directory is in its tree.
void CheckMachine(Lab& lab, std::string_view after);

}  // namespace quorix::fuzz
