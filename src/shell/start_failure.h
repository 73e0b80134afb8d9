#pragma once

#include <string_view>

namespace quorix {
class Lab;
}

namespace quorix::shell {

// A data file start-up cannot do without is missing or refused: the screen
// becomes a plain text screen with the message on one line and the prompt
// on the next, and it waits for Enter (or the window to close). A scripted
// run hears both lines as console rows.
void ShowStartFailure(Lab& lab, std::string_view message, std::string_view prompt);

}  // namespace quorix::shell
