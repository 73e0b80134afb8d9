#include "gui/console_window.h"

#include "gui/toolkit.h"

namespace quorix::gui {

ConsoleWindow::ConsoleWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour,
                             int backColour)
    : TextWindow(toolkit, left, top, right, bottom, textColour, backColour) {
  reportsRows_ = true;
  keepsScrollBack_ = true;
  defersDrawing_ = true;
}

namespace {

InputEnd EndOf(EditEnd end) {
  switch (end) {
    case EditEnd::Enter:
      return InputEnd::Enter;
    case EditEnd::Escape:
      return InputEnd::Escape;
    case EditEnd::LeftButton:
      return InputEnd::LeftButton;
    case EditEnd::RightButton:
      return InputEnd::RightButton;
    case EditEnd::OtherButtons:
    case EditEnd::Key:
      break;
  }
  return InputEnd::OtherButtons;
}

}  // namespace

void ConsoleWindow::ReadLine(std::string& line, Remember remember) {
  if (router_ == nullptr) {
    while (EditLine(line, remember) != EditEnd::Enter) {
      // A closing platform answers every key with Esc: give up with what was typed.
      if (toolkit_.platform.CloseRequested()) return;
    }
    return;
  }
  if (router_->Interrupted()) {
    line.clear();
    return;
  }
  for (;;) {
    router_->BeforeEditing(remember);
    handsBackKeys_ = true;
    const EditEnd edited = EditLine(line, remember);
    handsBackKeys_ = false;
    if (edited == EditEnd::Key && !toolkit_.platform.CloseRequested()) {
      if (router_->RouteKey(UnusedKey()) == AfterInput::ReturnLine) return;
      continue;
    }
    // A closing platform ends the editor with Esc: it is the close that counts.
    const InputEnd end = toolkit_.platform.CloseRequested() ? InputEnd::Closed : EndOf(edited);
    if (router_->Route(end) == AfterInput::ReturnLine) return;
  }
}

}  // namespace quorix::gui
