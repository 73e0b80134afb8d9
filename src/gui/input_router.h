#pragma once

#include "gui/text_window.h"
#include "platform/keystroke.h"

namespace quorix::gui {

// What ended an input, as the one routine that serves menus, desktop and
// help sees it: the line editor's end, the window being closed, or a
// laboratory that arrived from outside (a file dropped on the page).
enum class InputEnd { Enter, Escape, LeftButton, RightButton, OtherButtons, Closed, LaboratoryOffered };

// After an input was served: edit on, or hand the line back to the caller
// (Enter, or the caller must abandon its work for a pending menu event).
enum class AfterInput { KeepEditing, ReturnLine };

// Serves what the user does while the console waits for a line; the shell
// fills it in. Without one the console takes only keys.
class InputRouter {
 public:
  virtual ~InputRouter() = default;
  // True when the caller must abandon its work: the line comes back empty at once.
  virtual bool Interrupted() const = 0;
  // Before each round of editing; Remember::Yes for a line the history
  // keeps, the command line of the DOS prompt.
  virtual void BeforeEditing(Remember remember) = 0;
  virtual AfterInput Route(InputEnd end) = 0;
  // An extended key the line editor has no use for: the desktop's keys.
  virtual AfterInput RouteKey(platform::Keystroke key) = 0;
};

}  // namespace quorix::gui
