#pragma once

#include <string_view>

#include "help/help_pages.h"

namespace quorix::shell {

class Shell;

// The help keys the desktop's right click leads to.
inline constexpr std::string_view kVirusPictureTopic = help::topic::kVirusPicture;
inline constexpr std::string_view kFloppyTopic = help::topic::kDisks;
inline constexpr std::string_view kComputerTopic = help::topic::kStateMenu;
inline constexpr std::string_view kMouseTopic = help::topic::kMouse;

// The topic of what is under the pointer (read now): the virus picture, a
// floppy, the computer case, or anything else.
std::string_view ContextHelpTopic(Shell& shell);

// Page `number`, or the page of the key when number is 0, shown in the Help window.
void ShowHelpTopic(Shell& shell, std::string_view key, int number);

}  // namespace quorix::shell
