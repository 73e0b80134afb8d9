#pragma once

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

 private:
  InputRouter* router_ = nullptr;
};

}  // namespace quorix::gui
