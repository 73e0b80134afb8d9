// The console's view turned back through the rows that scrolled away.
#include <string>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/text_window.h"
#include "gui/toolkit.h"

namespace quorix::gui {

void TextWindow::TurnView(int rows) {
  if (scrollBack_.Turn(rows)) DrawTurnedView();
}

void TextWindow::ShowLive() {
  if (scrollBack_.Live()) return;
  scrollBack_.ToLive();
  RepaintRows();
}

void TextWindow::DrawTurnedView() {
  if (scrollBack_.Live()) {
    RepaintRows();
    return;
  }
  HiddenMouse hidden(toolkit_.mouse);
  Graphics& graphics = toolkit_.graphics;
  {
    SavedDrawingState saved(graphics);
    PrepareRowDrawing(graphics);
    const int width = columns_ * kCharWidth;
    for (int r = 1; r <= rows_; ++r) {
      const ScrollBack::ViewRow shown = scrollBack_.RowInView(r);
      const std::string_view text =
          shown.liveRow != 0 ? std::string_view(RowText(shown.liveRow)) : shown.kept;
      const int y = (r - 1) * kLineHeight + 1;
      graphics.Bar(1, y, width, y + kLineHeight - 1);
      graphics.OutTextXY(1, y, text);
    }
    // The mark, in the console's colours swapped, at the right of the last
    // row: this is not the live view, and how far back it is.
    const std::string mark = " back " + std::to_string(scrollBack_.Back()) + " ";
    const int markX = width - kCharWidth * static_cast<int>(mark.size()) + 1;
    DrawLabel(graphics, markX, (rows_ - 1) * kLineHeight + 2, backColour_, textColour_, mark);
  }
  ScreenViewport.Activate(graphics);
}

}  // namespace quorix::gui
