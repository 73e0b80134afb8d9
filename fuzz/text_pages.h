#pragma once

#include <string_view>

#include "gui/text_page.h"

namespace quorix::fuzz {

// Stops the run when a page of the Help or Info window breaks what the
// readers promise: at most 11 lines of at most 37 characters, no control
// byte in them, a line count of 0 to 11, and every line a piece of the file
// (nothing made up, nothing read from beyond it).
void CheckTextPage(const gui::TextPage& page, std::string_view contents, std::string_view what);

}  // namespace quorix::fuzz
