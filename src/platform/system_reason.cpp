/*
 * Copies strerror's message into a string, since a later call may overwrite its buffer.
 */
#include "platform/system_reason.h"

#include <cstring>

namespace quorix::platform {

std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace quorix::platform
