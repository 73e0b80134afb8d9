/*
 * Maps what lies under the mouse pointer to a help key and passes a key or page number on to the
 * Help window.
 */
#include "shell/help_topics.h"

#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/layout.h"
#include "shell/shell.h"

namespace quorix::shell {

std::string_view ContextHelpTopic(Shell& shell) {
  // The order settles overlaps: a floppy lying over the computer box gives the floppy's help.
  Desktop& desktop = shell.desktop();
  if (desktop.PointerOnVirusPicture()) return kVirusPictureTopic;
  if (desktop.FloppyUnderPointer() != 0) return kFloppyTopic;
  if (layout::kComputerBox.MouseOnHotRect(shell.lab.mouse)) return kComputerTopic;
  return kMouseTopic;
}

void ShowHelpTopic(Shell& shell, std::string_view key, int number) { shell.help().ShowTopic(number, key); }

}  // namespace quorix::shell
