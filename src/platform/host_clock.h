#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace quorix::platform {

// The host's local date and time, as the real backends report it (a leap
// second shows as :59).
HostDateTime HostNow();

// A seed for the random source that differs from run to run.
std::uint64_t HostClockSeed();

}  // namespace quorix::platform
