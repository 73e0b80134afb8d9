/*
 * Turns the wait for a typed line into the shell's event loop. The inherited editor reads keys and
 * mouse; when something other than a finished line ends it, the menu, desktop or help is served
 * here and the editor starts again on the same string. Commands run inside this loop, so a caller
 * may get control back with the line unfinished and has to check the flags before using it.
 */
#include "shell/console.h"

#include "gui/draw_helpers.h"
#include "gui/mouse.h"
#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/layout.h"
#include "shell/menu_commands.h"

namespace quorix::shell {
namespace {

gui::ViewPort Area(Lab& lab) { return layout::ConsoleArea(lab.graphics); }

}  // namespace

Console::Console(Lab& lab)
    : gui::ConsoleWindow(lab.toolkit, Area(lab).x1, Area(lab).y1, Area(lab).x2, Area(lab).y2, 15, 3),
      lab_(lab) {}

void Console::ReadLine(std::string& line, gui::Remember remember) {
  auto& flags = lab_.flags;
  auto& mouse = lab_.mouse;
  // A caller that asks again while an interruption is pending gets an empty line at once, so
  // nested work unwinds without waiting for the user.
  if (flags.Interrupted()) {
    line.clear();
    return;
  }
  for (;;) {
    lab_.notify().UpdateDesktopColours();
    mouse.SetMouseCursor(gui::ArrowCursor);
    bool aborted = false;
    TextWindow::ReadLine(line, aborted, remember);

    // Closing the window is Quit, chosen as the menu would.
    if (lab_.platform.CloseRequested()) {
      mouse.SetMouseCursor(gui::HourglassCursor);
      flags.chosenMenu = menu::kQuorix;
      flags.chosenItem = menu::kQuit;
      DoMenuCommand(lab_, flags.chosenMenu, flags.chosenItem);
      return;
    }
    // Decide by what the editor saw: re-reading could already find a quick
    // click released.
    const auto buttons = mouse.LastButtons();
    if (aborted) {
      ChooseMenuWithKeyboard(lab_);
      mouse.SetMouseCursor(gui::HourglassCursor);
      DoMenuCommand(lab_, flags.chosenMenu, flags.chosenItem);
      if (flags.Interrupted()) return;
    } else if (buttons == 1) {
      // The row kMenuBarBottom itself still belongs to the menu bar.
      if (mouse.LastY() > layout::kMenuBarBottom) {
        lab_.desktop().DesktopClick();
      } else {
        ChooseMenuWithMouse(lab_);
        mouse.SetMouseCursor(gui::HourglassCursor);
        DoMenuCommand(lab_, flags.chosenMenu, flags.chosenItem);
        if (flags.quitRequested) return;
      }
      // Waits for the release first, so that one press is not read as a second click by the next
      // reader.
      gui::WaitUntilNoButton(lab_.toolkit);
      if (flags.eventPending) return;
    } else if (buttons == 2) {
      mouse.SetMouseCursor(gui::HourglassCursor);
      ContextHelp(lab_);
      gui::WaitUntilNoButton(lab_.toolkit);
    } else if (buttons == 0) {
      mouse.SetMouseCursor(gui::HourglassCursor);
      return;
    } else {
      gui::WaitUntilNoButton(lab_.toolkit);
    }
  }
}

}  // namespace quorix::shell
