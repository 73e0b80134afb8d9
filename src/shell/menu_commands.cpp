#include "shell/menu_commands.h"

#include "lab/lab.h"
#include "shell/menu_table.h"
#include "shell/shell.h"

namespace quorix::shell {

void DoMenuCommand(Shell& shell, int menuNumber, int item) {
  const MenuItem* entry = FindMenuItem(menuNumber, item);
  if (entry != nullptr && entry->command != nullptr) entry->command(shell, item);
}

void ChooseMenuWithKeyboard(Shell& shell) {
  // Until the menu bar is drawn there is nothing to choose from.
  shell.lab.flags.chosenMenu = 0;
  shell.lab.flags.chosenItem = -1;
}

void ChooseMenuWithMouse(Shell& shell) {
  shell.lab.flags.chosenMenu = 0;
  shell.lab.flags.chosenItem = -1;
}

void ContextHelp(Shell&) {}

void AfterPendingEvent(Shell& shell) {
  auto& flags = shell.lab.flags;
  flags.eventPending = false;
  const MenuItem* entry = FindMenuItem(flags.chosenMenu, flags.chosenItem);
  if (entry != nullptr && entry->unwound != nullptr) entry->unwound(shell, flags.chosenItem);
  flags.inputLine.clear();
  flags.promptPath.clear();
}

}  // namespace quorix::shell
