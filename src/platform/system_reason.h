#pragma once

#include <string>

namespace quorix::platform {

// The system's words for an errno value, as a message gives them after
// "cannot be read: " ("No such file or directory").
std::string SystemReason(int error);

}  // namespace quorix::platform
