#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::gui {

struct Toolkit;

// A modal box, centred on (x, y), that asks for one line: a title, a prompt
// and a field of at most `maxLength` characters that offers `initial`: the
// first character typed replaces it, Backspace edits it. Enter gives the
// text, Esc or the right button none. The screen under it and every drawing setting are
// restored. A transcript hears it as a box with the title and the prompt.
std::optional<std::string> AskLine(Toolkit& toolkit, int x, int y, int textColour, int backColour,
                                   std::string_view title, std::string_view prompt, std::string initial,
                                   std::size_t maxLength);

}  // namespace quorix::gui
