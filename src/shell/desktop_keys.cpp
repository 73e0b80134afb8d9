/*
 * Turns extended keystrokes into the desktop's mouse actions, help topics and page turns of the
 * Help and Info windows. ServeDesktopKey tries the eject key, the three digit rows, the help keys
 * and then the window keys, and stops at the first match. True means that the key was one of
 * these, even if it had nothing to do.
 */
#include "shell/desktop_keys.h"

#include "gui/paged_text_window.h"
#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/help_topics.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

// Floppy 1 to 5 of a digit key whose scan codes start at `first` (digit 1).
int FloppyOf(int scan, int first) {
  // Relies on the five scan codes following one another: first + 2 gives floppy 3, while first + 5
  // gives 6 and so 0.
  const int number = scan - first + 1;
  return number >= 1 && number <= Desktop::kFloppies ? number : 0;
}

bool ServeWindowKey(Shell& shell, int scan) {
  using namespace platform::key;
  switch (scan) {
    case kScanPgUp:
      // A hidden window ignores the key, but the key still counts as served.
      if (shell.helpWindow().Visible()) shell.help().TurnPage(-1);
      return true;
    case kScanPgDn:
      if (shell.helpWindow().Visible()) shell.help().TurnPage(+1);
      return true;
    case kScanEnd:
      if (shell.helpWindow().Visible()) shell.helpWindow().Hide();
      return true;
    case kScanCtrlPgUp:
      if (shell.infoWindow().Visible()) shell.info().TurnPage(-1);
      return true;
    case kScanCtrlPgDn:
      if (shell.infoWindow().Visible()) shell.info().TurnPage(+1);
      return true;
    case kScanCtrlEnd:
      if (shell.infoWindow().Visible()) {
        shell.infoWindow().Hide();
        // The Info contents have to be told of the closing; the Help window above is only hidden.
        shell.info().Closed();
      }
      return true;
    default:
      return false;
  }
}

bool ServeHelpKey(Shell& shell, int scan) {
  using namespace platform::key;
  switch (scan) {
    case kScanAltV:
      ShowHelpTopic(shell, kVirusPictureTopic, 0);
      return true;
    case kScanAltD:
      ShowHelpTopic(shell, kFloppyTopic, 0);
      return true;
    case kScanAltC:
      ShowHelpTopic(shell, kComputerTopic, 0);
      return true;
    case kScanAltM:
      ShowHelpTopic(shell, kMouseTopic, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ServeDesktopKey(Shell& shell, platform::Keystroke key) {
  using namespace platform::key;
  // Only an extended key's code is compared with scan codes; a plain character with the same
  // number would otherwise set off a command.
  if (!key.extended) return false;
  Desktop& desktop = shell.desktop();
  const int scan = key.code;
  if (scan == kScanAlt0) {
    desktop.EjectFloppy();
    return true;
  }
  if (const int number = FloppyOf(scan, kScanAlt1); number != 0) {
    desktop.InsertFloppy(number);
    return true;
  }
  if (const int number = FloppyOf(scan, kScanCtrl1); number != 0) {
    desktop.ToggleWriteProtection(number);
    return true;
  }
  if (const int number = FloppyOf(scan, kScanShiftAlt1); number != 0) {
    desktop.PlantVirus(number);
    return true;
  }
  return ServeHelpKey(shell, scan) || ServeWindowKey(shell, scan);
}

}  // namespace quorix::shell
