#pragma once

#include <cstdint>
#include <vector>

namespace quorix::platform {

// The key codes one key press gives on the old keyboard service: nothing for
// keys that arrive as text (printable characters come from the text input
// events) or give no code, one character code, or 0 and a scan code.
std::vector<int> TranslateKeyDown(std::int32_t sdlKeycode, std::uint16_t sdlModifiers);

}  // namespace quorix::platform
