/*
 * Turns a choice from the Info or Help menu into a page in the matching window. Info items are
 * told apart by number in a switch, Help items by the topic stored in their table row.
 */
#include "shell/window_commands.h"

#include "gui/mouse.h"
#include "lab/lab.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/menu_table.h"
#include "shell/shell.h"

namespace quorix::shell {

void InfoMenu(Shell& shell, int item) {
  InfoWindowContents& info = shell.info();
  switch (item) {
    case 1:
      shell.lab.mouse.SetMouseCursor(gui::HourglassCursor);
      info.ShowVirus();
      shell.lab.mouse.SetMouseCursor(gui::ArrowCursor);
      return;
    case 2:
      info.ShowRemovalAdvice();
      return;
    case 3:
      info.ShowMemory();
      return;
    default:
      // Item 4 gives disk 0 and item 9 gives disk 5; any other number falls through and does
      // nothing.
      if (item >= 4 && item <= 9) info.ShowDisk(item - 4);  // the hard disk, then floppies 1 to 5
      return;
  }
}

void HelpMenu(Shell& shell, int item) {
  const MenuItem* entry = FindMenuItem(menu::kHelp, item);
  if (entry == nullptr) return;
  HelpWindowContents& help = shell.help();
  // A topic is asked for by key with page number 0, a separator by page number with an empty key.
  if (!entry->helpTopic.empty()) {
    help.ShowTopic(0, entry->helpTopic);
  } else {
    // A separator: the page shown, once more (the first one when none was).
    help.ShowTopic(help.ShownNumber() != 0 ? help.ShownNumber() : 1, "");
  }
}

}  // namespace quorix::shell
