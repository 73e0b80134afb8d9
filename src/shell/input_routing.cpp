/*
 * Turns the ways a wait for input can end into shell work, and tells the waiting caller whether to
 * go on editing or to give its line back. Menu choices pass through one path: a menu and an item
 * are stored in the session, then the command is run from there. After an event or a key has been
 * served the interruption flags decide the answer, because a command may have left the caller's
 * work to be abandoned.
 */
#include "shell/input_routing.h"

#include "gui/draw_helpers.h"
#include "gui/mouse.h"
#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/desktop_keys.h"
#include "shell/layout.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "shell/shell.h"

namespace quorix::shell {

bool InputRouting::Interrupted() const { return shell_.lab.flags.Interrupted(); }

void InputRouting::BeforeEditing(gui::Remember) {
  shell_.lab.notify().UpdateDesktopColours();
  shell_.lab.mouse.SetMouseCursor(gui::ArrowCursor);
}

// The caller must have stored the choice in the session first, either directly or through one of
// the ChooseMenu routines.
void InputRouting::RunChosenMenuCommand() {
  auto& lab = shell_.lab;
  lab.mouse.SetMouseCursor(gui::HourglassCursor);
  DoMenuCommand(shell_, shell_.session.chosenMenu, shell_.session.chosenItem);
}

gui::AfterInput InputRouting::Route(gui::InputEnd end) {
  auto& lab = shell_.lab;
  switch (end) {
    case gui::InputEnd::Enter:
      lab.mouse.SetMouseCursor(gui::HourglassCursor);
      return gui::AfterInput::ReturnLine;
    case gui::InputEnd::Closed:
      // Closing the window is Quit, chosen as the menu would.
      shell_.session.chosenMenu = menu::kQuorix;
      shell_.session.chosenItem = menu::kQuit;
      RunChosenMenuCommand();
      break;
    case gui::InputEnd::LaboratoryOffered:
      shell_.session.chosenMenu = menu::kQuorix;
      shell_.session.chosenItem = menu::kOpenLaboratory;
      RunChosenMenuCommand();
      break;
    case gui::InputEnd::Escape:
      ChooseMenuWithKeyboard(shell_);
      RunChosenMenuCommand();
      break;
    case gui::InputEnd::LeftButton:
      // Decided by where the press was seen: a quick click may be released already.
      if (lab.mouse.LastY() > layout::kMenuBarBottom) {
        shell_.desktop().DesktopClick();
      } else {
        ChooseMenuWithMouse(shell_);
        RunChosenMenuCommand();
        // An interrupted menu command returns without waiting for the button; an interrupted
        // desktop click waits first and is noticed at the end.
        if (Interrupted()) return gui::AfterInput::ReturnLine;
      }
      gui::WaitUntilNoButton(lab.toolkit);
      break;
    case gui::InputEnd::RightButton:
      lab.mouse.SetMouseCursor(gui::HourglassCursor);
      ContextHelp(shell_);
      gui::WaitUntilNoButton(lab.toolkit);
      break;
    case gui::InputEnd::OtherButtons:
      gui::WaitUntilNoButton(lab.toolkit);
      break;
  }
  return Interrupted() ? gui::AfterInput::ReturnLine : gui::AfterInput::KeepEditing;
}

gui::AfterInput InputRouting::RouteKey(platform::Keystroke key) {
  // Only a key that was served resets the pointer; an ignored one leaves it as it is.
  if (ServeDesktopKey(shell_, key)) shell_.lab.mouse.SetMouseCursor(gui::ArrowCursor);
  return Interrupted() ? gui::AfterInput::ReturnLine : gui::AfterInput::KeepEditing;
}

}  // namespace quorix::shell
