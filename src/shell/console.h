#pragma once

#include <string>

#include "gui/console_window.h"

namespace quorix {
class Lab;
}

namespace quorix::shell {

// The console on the drawn monitor. Its ReadLine lets the user work the
// menus, the desktop and the context help while the simulated DOS waits for
// a line; it returns when Enter was pressed, or when a menu command set
// EventPending or QuitRequested, in which case the caller abandons its work.
class Console : public gui::ConsoleWindow {
 public:
  explicit Console(Lab& lab);

  using gui::ConsoleWindow::ReadLine;
  void ReadLine(std::string& line, gui::Remember remember) override;

 private:
  Lab& lab_;
};

}  // namespace quorix::shell
