// The console's drawing kept back until the screen is looked at.
//
// Between two looks only this window draws where it lies (any other drawing
// there, and any read of page 0, has it draw first), so its pixels then are
// those of the last look with its own steps applied: each scroll moves the
// cells up a row and blanks the bottom row, each write draws its cells from
// the text, and the underline is XORed on and off again. A cell written or
// blanked since then shows its text now, whatever happened to it in between;
// every other cell shows the pixels of the last look, moved up by the rows
// scrolled; and the underline, never on while the window writes, comes off
// first and goes on last.
#include <algorithm>
#include <array>
#include <string_view>

#include "gui/draw_helpers.h"
#include "gui/graphics.h"
#include "gui/text_window.h"
#include "gui/toolkit.h"

namespace quorix::gui {

bool TextWindow::Defers() const { return defersDrawing_ && toolkit_.graphics.ActivePage() == 0; }

void TextWindow::ToggleUnderline() {
  Graphics& graphics = toolkit_.graphics;
  const Underline at{cursorX_, cursorX_ + kCharWidth, cursorY_ + kLineHeight, graphics.GetLineStyle()};
  if (!Defers()) {
    XorLine(graphics, at.x1, at.y, at.x2, at.y);
    return;
  }
  if (underlineWanted_) {
    underlineWanted_.reset();
  } else {
    underlineWanted_ = at;
  }
  KeepBack();
}

void TextWindow::KeepBack() {
  toolkit_.graphics.Screen().Defer(*this, platform::PixelRect{x1, y1, x2 + 1, y2 + 1});
}

void TextWindow::DrawNow() {
  // A drawer of its own, so that the toolkit's settings (viewport, position,
  // colours) stay as the drawing that asked for the screen left them.
  Graphics graphics(toolkit_.graphics.Screen(), StartPalette::AsItIs);
  Activate(graphics);
  const auto xorUnderline = [&graphics](const Underline& at) {
    graphics.SetLineStyle(at.style);
    XorLine(graphics, at.x1, at.y, at.x2, at.y);
  };
  if (underlineDrawn_) xorUnderline(*underlineDrawn_);
  underlineDrawn_.reset();

  const int width = columns_ * kCharWidth;
  // Once every row has scrolled in afresh, nothing of the old pixels is left to move.
  if (keptScrolls_ > 0 && keptScrolls_ < rows_) {
    graphics.MoveUp(1, 1, width, rows_ * kLineHeight, keptScrolls_ * kLineHeight);
  }
  keptScrolls_ = 0;

  graphics.SetTextStyle(TextFont::Default8x8, 1);
  graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  graphics.SetFillStyle(FillPattern::Solid, backColour_);
  graphics.SetColor(textColour_);
  const int columns = std::min(columns_, static_cast<int>(kRowBufferLength));
  std::array<char, kRowBufferLength> shown{};
  for (int row = 1; row <= rows_; ++row) {
    const std::size_t buffer = BufferOfRow(row);
    Cells& cells = keptCells_[buffer];
    if (cells.none()) continue;
    // A cell past the text's end is blank, as the bar under a scrolled-in row left it.
    const std::string& text = ring_[buffer];
    for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c)
      shown[c] = c < text.size() ? text[c] : ' ';
    const int y = (row - 1) * kLineHeight + 1;
    for (int c = 0; c < columns;) {
      if (!cells.test(static_cast<std::size_t>(c))) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < columns && cells.test(static_cast<std::size_t>(c))) ++c;
      graphics.OutTextOnCells(1 + first * kCharWidth, y,
                              std::string_view(shown.data() + first, static_cast<std::size_t>(c - first)),
                              kLineHeight);
    }
    cells.reset();
  }

  if (underlineWanted_) xorUnderline(*underlineWanted_);
  underlineDrawn_ = underlineWanted_;
}

}  // namespace quorix::gui
