#pragma once

#include <string>

#include "gui/text_window.h"

namespace quorix::gui {

// The simulated DOS screen. Every part that asks the user for input in the
// console calls ReadLine(line, remember); the shell overrides it to serve the
// menus and the desktop while the user types. An override hides the editor
// overload unless the derived class also says `using TextWindow::ReadLine;`.
//
// Each row the cursor leaves by a line end goes, without trailing blanks, to
// toolkit.transcript when one is set.
class ConsoleWindow : public TextWindow {
 public:
  ConsoleWindow(Toolkit& toolkit, int x1, int y1, int x2, int y2, int textColour, int backColour);

  using TextWindow::ReadLine;
  // Until Enter: Esc and mouse presses are ignored here. Returns with what was
  // typed when the platform is closing.
  virtual void ReadLine(std::string& line, Remember remember);
};

}  // namespace quorix::gui
