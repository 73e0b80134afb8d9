#pragma once

#include "gui/input_router.h"

namespace quorix::shell {

class Shell;

// The one routine that serves what the user does while the program waits:
// closing the window quits, Esc opens the menu bar by keyboard, a left click
// works the menu bar or the desktop, a right click shows the help of what is
// under the pointer. The console calls it while the DOS waits for a line,
// the main loop while the PC is off.
class InputRouting : public gui::InputRouter {
 public:
  explicit InputRouting(Shell& shell) : shell_(shell) {}

  bool Interrupted() const override;
  // The desktop colours follow the last change; the arrow pointer shows.
  void BeforeEditing(gui::Remember remember) override;
  // ReturnLine after Enter, and whenever a menu command left the caller's
  // work to be abandoned.
  gui::AfterInput Route(gui::InputEnd end) override;
  // The desktop's keys (desktop_keys.h); ReturnLine when a command left the
  // caller's work to be abandoned.
  gui::AfterInput RouteKey(platform::Keystroke key) override;

 private:
  void RunChosenMenuCommand();

  Shell& shell_;
};

}  // namespace quorix::shell
