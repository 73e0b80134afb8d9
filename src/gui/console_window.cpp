#include "gui/console_window.h"

#include "gui/toolkit.h"

namespace quorix::gui {

ConsoleWindow::ConsoleWindow(Toolkit& toolkit, int x1, int y1, int x2, int y2, int textColour,
                             int backColour)
    : TextWindow(toolkit, x1, y1, x2, y2, textColour, backColour) {
  reportsRows_ = true;
}

void ConsoleWindow::ReadLine(std::string& line, Remember remember) {
  while (true) {
    bool aborted = false;
    TextWindow::ReadLine(line, aborted, remember);
    if (!aborted && toolkit_.mouse.LastButtons() == 0) return;  // Enter
    // A closing platform answers every key with Esc: give up with what was typed.
    if (toolkit_.platform.CloseRequested()) return;
  }
}

}  // namespace quorix::gui
