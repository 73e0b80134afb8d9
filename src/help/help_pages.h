#pragma once

#include <memory>
#include <string_view>

#include "gui/text_page.h"

namespace quorix::platform {
class DataFiles;
}

namespace quorix::help {

inline constexpr std::string_view kHelpFileName = "qrixhelp.DOC";
// The Help window pages through 1 to 29.
inline constexpr int kHelpPageCount = 29;

// The page of a topic key (exact, lower case): "bildschirmaufbau" 1,
// "maustasten" 8, "keyboard" 10, "disketten" 11, "dos_befehle" 12,
// "programme" 15, "quorix" 20, "hm_rechner" 22, "hm_virus" 23,
// "hm_tracemode" 27, "hm_infofenster" 28. Any other key, the virus
// picture's "bs_virus" among them, has page 0 (the lines between "0" and "1").
int HelpTopicPage(std::string_view key);

// Page n of a help file's contents: the lines after the line that is exactly
// the number n and before the line that is exactly n + 1, at most 11 of them
// (the others of that page are passed over). A page without its start line
// is empty; one without its end line ends with the file.
void ReadHelpPage(std::string_view contents, int number, gui::TextPage& page);

// The one page record of the Help window, made when there is none yet, is
// loaded with page `number` of qrixhelp.DOC, or with the page of the key when
// number is 0. A page is always alone in its chain. Returns the page count,
// 29. Without the file the program stops (ReadOrStop).
int LoadHelpPage(platform::DataFiles& dataFiles, std::unique_ptr<gui::TextPage>& page, int number,
                 std::string_view key);

}  // namespace quorix::help
