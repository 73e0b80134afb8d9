#pragma once

namespace quorix {
class Lab;
}

namespace quorix::shell {

// The menus in bar order and the items the shell's spine relies on.
namespace menu {
inline constexpr int kQuorix = 1;
inline constexpr int kState = 2;
inline constexpr int kQuit = 2;  // in the QUORIX menu
inline constexpr int kStateOn = 1;
inline constexpr int kStateOff = 2;
inline constexpr int kColdBoot = 3;
inline constexpr int kWarmBoot = 4;
}  // namespace menu

// Carries out a menu choice. Quit, Off and the two boots set EventPending so
// that whatever runs returns to the main loop first; -1 does nothing.
void DoMenuCommand(Lab& lab, int menu, int item);

// Lets the user choose from the menu bar, by keyboard (after Esc) or with the
// mouse (a left click on the bar); the result is in ChosenMenu and ChosenItem.
void ChooseMenuWithKeyboard(Lab& lab);
void ChooseMenuWithMouse(Lab& lab);

// A right click: the help topic of what is under the pointer.
void ContextHelp(Lab& lab);

// After a pending menu event has unwound to the main loop.
void AfterPendingEvent(Lab& lab);

}  // namespace quorix::shell
