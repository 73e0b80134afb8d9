#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorix {
class Lab;
}

namespace quorix::shell {

// A data file start-up cannot do without is missing or refused: the screen
// becomes a plain text screen with the lines (the message, then for a missing
// file the places it was looked for) and the prompt on the next, and it waits
// for Enter (or the window to close). A scripted run hears them as console rows.
void ShowStartFailure(Lab& lab, const std::vector<std::string>& lines, std::string_view prompt);

}  // namespace quorix::shell
