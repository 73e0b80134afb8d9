#pragma once

#include <string_view>

namespace quorix::gui {

struct Toolkit;

// A modal box with three centred lines. (x, y) is the centre of the box; when
// the user moves the box (dragging it with the left button, or the arrow
// keys), x and y are written back so that the next box appears there.
// Enter, Esc or the right button inside the box close it; the screen under it
// and every drawing setting are restored.
void MessageBox(Toolkit& toolkit, int& x, int& y, int textColour, int backColour, std::string_view line1,
                std::string_view line2, std::string_view line3);

}  // namespace quorix::gui
