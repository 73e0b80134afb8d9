#pragma once

#include <cstdint>
#include <vector>

namespace quorix::platform {

// The key codes one key press gives on the old keyboard service: nothing for
// keys that arrive as text (printable characters come from the text input
// events) or give no code, one character code, or 0 and a scan code. A key
// held with Ctrl or Alt that gives codes here gives no text: its text input
// event is to be dropped (TakesText).
std::vector<int> TranslateKeyDown(std::int32_t sdlKeycode, std::uint16_t sdlModifiers);
// Whether the text input event that may follow the key down is the key's own
// text: not when Ctrl or Alt made it one of the keys above.
bool TakesText(std::int32_t sdlKeycode, std::uint16_t sdlModifiers);

}  // namespace quorix::platform
