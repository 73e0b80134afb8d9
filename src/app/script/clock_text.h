#pragma once

#include <optional>
#include <string_view>

#include "app/script/script_step.h"
#include "platform/platform.h"

namespace quorix::script {

// "YYYY-MM-DD HH:MM:SS", a real date and a time of day; nothing else.
std::optional<ClockText> ParseClockText(std::string_view text);

platform::HostDateTime ToHostDateTime(const ClockText& time);

}  // namespace quorix::script
