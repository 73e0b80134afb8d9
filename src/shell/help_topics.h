#pragma once

#include <string_view>

namespace quorix::shell {

class Shell;

// The help keys the desktop's right click leads to.
inline constexpr std::string_view kVirusPictureTopic = "bs_virus";
inline constexpr std::string_view kFloppyTopic = "disketten";
inline constexpr std::string_view kComputerTopic = "hm_rechner";
inline constexpr std::string_view kMouseTopic = "maustasten";

// The topic of what is under the pointer (read now): the virus picture, a
// floppy, the computer case, or anything else.
std::string_view ContextHelpTopic(Shell& shell);

// Page `number`, or the page of the key when number is 0, shown in the Help window.
void ShowHelpTopic(Shell& shell, std::string_view key, int number);

}  // namespace quorix::shell
