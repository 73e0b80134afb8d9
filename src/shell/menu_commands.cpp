/*
 * Connects the user's menu choice with the rows of the menu table. The choosing routines leave
 * menu and item in the session, and DoMenuCommand looks up the row and runs its command. If that
 * command leaves an event pending, AfterPendingEvent runs the row's second part, so the session's
 * choice must stay unchanged in between.
 */
#include "shell/menu_commands.h"

#include "gui/menu_bar.h"
#include "lab/lab.h"
#include "shell/help_topics.h"
#include "shell/menu_table.h"
#include "shell/shell.h"

namespace quorix::shell {

void DoMenuCommand(Shell& shell, int menuNumber, int item) {
  const MenuItem* entry = FindMenuItem(menuNumber, item);
  if (entry != nullptr && entry->command != nullptr) entry->command(shell, item);
}

void ChooseMenuWithKeyboard(Shell& shell) {
  auto& session = shell.session;
  shell.menuBar().Select(session.chosenMenu, session.chosenItem);
}

void ChooseMenuWithMouse(Shell& shell) {
  auto& session = shell.session;
  auto& mouse = shell.lab.mouse;
  // From where the press was seen: a quick click may be over already.
  shell.menuBar().SelectWithMouse(session.chosenMenu, session.chosenItem, mouse.LastX(), mouse.LastY());
}

void ContextHelp(Shell& shell) { ShowHelpTopic(shell, ContextHelpTopic(shell), 0); }

void AfterPendingEvent(Shell& shell) {
  auto& session = shell.session;
  // Cleared before the second part runs, since other routines, such as the Info window's DiskInfo,
  // do nothing while it is set.
  shell.lab.flags.eventPending = false;
  const MenuItem* entry = FindMenuItem(session.chosenMenu, session.chosenItem);
  if (entry != nullptr && entry->unwound != nullptr) entry->unwound(shell, session.chosenItem);
  session.inputLine.clear();
  // An empty path makes the main loop build the prompt anew, as the second part may have changed
  // what it shows.
  session.promptPath.clear();
}

}  // namespace quorix::shell
