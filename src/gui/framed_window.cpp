#include "gui/framed_window.h"

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/toolkit.h"

namespace quorix::gui {

FramedWindow::FramedWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour,
                           int backColour, std::string_view title)
    : TextWindow(toolkit, left + 3, top + kTitleHeight + 2, right - 3, bottom - 3, textColour, backColour),
      frame_(left, top, right, bottom),
      title_(title.substr(0, kTitleLength)) {}

void FramedWindow::Done() {
  Hide();
  // The window is gone from the screen; painting its text area again would
  // leave a patch behind.
  ForgetText();
}

void FramedWindow::DrawFrame() {
  Graphics& graphics = toolkit_.graphics;
  HiddenMouse hidden(toolkit_.mouse);
  {
    SavedDrawingState saved(graphics);
    StartPlainDrawing(graphics);
    const ViewRect& f = frame_;
    graphics.SetColor(BackColour());
    graphics.Rectangle(f.x1, f.y1, f.x2, f.y2);
    graphics.Rectangle(f.x1 + 2, f.y1 + 2, f.x2 - 2, f.y2 - 2);
    graphics.SetColor(TextColour());
    graphics.Rectangle(f.x1 + 1, f.y1 + 1, f.x2 - 1, f.y2 - 1);
    graphics.SetFillStyle(FillPattern::Solid, TextColour());
    graphics.Bar(f.x1, f.y1, f.x2, f.y1 + kTitleHeight + 2);
    DrawLabel(graphics, f.x1 + (f.x2 - f.x1 - graphics.TextWidth(title_)) / 2, f.y1 + 1, BackColour(),
              TextColour(), title_);
  }
  visible_ = true;
  ScreenViewport.Activate(graphics);
}

void FramedWindow::RedrawText() {
  HiddenMouse hidden(toolkit_.mouse);
  if (!visible_) Draw();
  SetCursor(1, 1);
  // A row shows at most columns - 1 characters; longer kept text is cut here so
  // that it cannot wrap into the rows below.
  const std::size_t shown = static_cast<std::size_t>(Columns() - 1);
  for (int row = 1; row < Rows(); ++row) {
    const std::string text = RowText(row).substr(0, shown);
    WriteLine(text);
  }
  const std::string last = RowText(Rows()).substr(0, shown);
  WriteText(last);
}

void FramedWindow::SetTitle(std::string_view text) {
  title_ = text.substr(0, kTitleLength);
  if (visible_) {
    Hide();
    RedrawText();
  }
}

}  // namespace quorix::gui
