#pragma once

namespace quorix::shell {

class Shell;

// Carries out a menu choice by its row of the menu table; -1 and any number
// without a command do nothing.
void DoMenuCommand(Shell& shell, int menu, int item);

// Lets the user choose from the menu bar, by keyboard (after Esc) or with the
// mouse (a left click on the bar); the result is in ChosenMenu and ChosenItem.
void ChooseMenuWithKeyboard(Shell& shell);
void ChooseMenuWithMouse(Shell& shell);

// A right click: the help topic of what is under the pointer.
void ContextHelp(Shell& shell);

// After a pending menu event has unwound to the main loop: the second part
// of the chosen command, and a fresh prompt.
void AfterPendingEvent(Shell& shell);

}  // namespace quorix::shell
