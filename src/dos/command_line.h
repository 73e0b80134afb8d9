#pragma once

#include <string>

#include "machine/command_args.h"

namespace quorix::dos {

// Splits a normalised command line into the command word and up to eight
// arguments. A switch is always a word of its own, even when it is written
// against the word before it (FORMAT A:/S gives FORMAT, A: and /S).
CommandArgs ParseCommandLine(const std::string& line);

}  // namespace quorix::dos
