#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "gui/menu_bar.h"

namespace quorix::shell {

class Shell;

// The numbers the menu bar reports: menus 1 to 6 in bar order, items as
// numbered in their menu; -1 is no choice.
namespace menu {
inline constexpr int kQuorix = 1;
inline constexpr int kState = 2;
inline constexpr int kVirus = 3;
inline constexpr int kSettings = 4;
inline constexpr int kInfo = 5;
inline constexpr int kHelp = 6;

inline constexpr int kAbout = 1;  // QUORIX
inline constexpr int kSaveLaboratory = 2;
inline constexpr int kOpenLaboratory = 3;
inline constexpr int kQuit = 4;
inline constexpr int kStateOn = 1;  // State
inline constexpr int kStateOff = 2;
inline constexpr int kColdBoot = 3;
inline constexpr int kWarmBoot = 4;
inline constexpr int kTraceMode = 1;  // Settings
inline constexpr int kRedColoring = 2;
inline constexpr int kInfectionMarks = 3;
inline constexpr int kUnknownVirus = 11;  // Virus: the user-defined virus's dialogue
}  // namespace menu

// What a menu item does, called with its number (items of one menu may share
// a routine).
using MenuCommand = void (*)(Shell& shell, int item);

// One item of the menu bar. `command` runs when it is chosen; `unwound`, for
// the items that must wait for running work (they set EventPending), runs
// once the work has returned to the main loop. None: nothing (yet) to do.
// A topic of the Help menu names its key in the help file; the Help menu's
// separators and the items of the other menus have none.
struct MenuItem {
  int menu;
  int number;
  std::string_view text;
  MenuCommand command;
  MenuCommand unwound;
  std::string_view helpTopic = {};
};

inline constexpr std::array<std::string_view, 6> kMenuTitles{"QUORIX",   "State", "Virus",
                                                             "Settings", "Info",  "Help"};

// Every item, menu by menu in bar order and item by item in menu order.
std::span<const MenuItem> MenuItems();
// The titles and item texts in bar order, as the menu bar is built from them.
std::vector<gui::MenuTexts> MenuBarTexts();
// None for -1 and every number without an item.
const MenuItem* FindMenuItem(int menu, int item);

}  // namespace quorix::shell
