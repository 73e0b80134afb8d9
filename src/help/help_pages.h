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

// The keys of the help file's topics (exact, lower case), as the Help menu
// and the right click ask for them.
namespace topic {
inline constexpr std::string_view kScreenSetup = "bildschirmaufbau";
inline constexpr std::string_view kMouse = "maustasten";
inline constexpr std::string_view kKeyboard = "keyboard";
inline constexpr std::string_view kDisks = "disketten";
inline constexpr std::string_view kDosCommands = "dos_befehle";
inline constexpr std::string_view kPrograms = "programme";
inline constexpr std::string_view kQuorixMenu = "quorix";
inline constexpr std::string_view kStateMenu = "hm_rechner";
inline constexpr std::string_view kVirusMenu = "hm_virus";
inline constexpr std::string_view kSettingsMenu = "hm_tracemode";
inline constexpr std::string_view kInfoMenu = "hm_infofenster";
// The virus picture's key has no page of its own: it shows page 0.
inline constexpr std::string_view kVirusPicture = "bs_virus";
}  // namespace topic

// The page of a topic key. Any other key, the virus picture's among them,
// has page 0 (the lines between "0" and "1").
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
