#pragma once

#include <span>
#include <string>

#include "gui/input_router.h"
#include "gui/text_window.h"

namespace quorix::gui {

// The simulated DOS screen. Every part that asks the user for input in the
// console calls ReadLine(line, remember); while the user types, the router
// the shell connects serves the menus, the desktop and the help.
//
// Each row the cursor leaves by a line end goes, without trailing blanks, to
// toolkit.transcript when one is set.
class ConsoleWindow : public TextWindow {
 public:
  ConsoleWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour, int backColour);

  // Until Enter, or until the router hands the line back. Without a router,
  // Esc and mouse presses are ignored, and a closing platform returns what
  // was typed.
  void ReadLine(std::string& line, Remember remember);
  // None takes the router away again.
  void ConnectRouter(InputRouter* router) { router_ = router; }
  const InputRouter* Router() const { return router_; }

  // A laboratory read back from a file: the rows (row 1 first, the rest
  // empty) with the cursor at (column, row), drawn anew. Nothing goes to the
  // transcript and nothing is kept to scroll back to.
  void RestoreRows(std::span<const std::string> rows, int column, int row);

 private:
  InputRouter* router_ = nullptr;
};

}  // namespace quorix::gui
