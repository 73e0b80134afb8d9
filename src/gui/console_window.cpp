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

void ConsoleWindow::RestoreRows(std::span<const std::string> rows, int column, int row) {
  ClearWindow();
  for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(Rows()); ++i)
    SetRowText(static_cast<int>(i) + 1, rows[i]);
  SetCursor(column, row);
  RepaintRows();
}

void ConsoleWindow::ReadLine(std::string& line, Remember remember) {
  if (router_ == nullptr) {
    while (EditLine(line, remember) != EditEnd::Enter) {
      // A closing platform answers every key with Esc, and a laboratory that
      // arrives ends the editor as Esc: give up with what was typed.
      if (toolkit_.platform.CloseRequested() || toolkit_.platform.LaboratoryOffered()) return;
    }
    return;
  }
  if (router_->Interrupted()) {
    line.clear();
    return;
  }
  platform::Platform& platform = toolkit_.platform;
  for (;;) {
    router_->BeforeEditing(remember);
    handsBackKeys_ = true;
    const EditEnd edited = EditLine(line, remember);
    handsBackKeys_ = false;
    if (edited == EditEnd::Key && !platform.CloseRequested()) {
      if (router_->RouteKey(UnusedKey()) == AfterInput::ReturnLine) return;
      continue;
    }
    // A closing platform ends the editor with Esc, and so does a laboratory
    // that arrives: it is they that count.
    InputEnd end = EndOf(edited);
    if (platform.CloseRequested()) {
      end = InputEnd::Closed;
    } else if (platform.LaboratoryOffered()) {
      end = InputEnd::LaboratoryOffered;
    }
    if (router_->Route(end) == AfterInput::ReturnLine) return;
  }
}

}  // namespace quorix::gui
