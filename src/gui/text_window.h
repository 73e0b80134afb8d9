#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/graphics.h"
#include "gui/scroll_back.h"
#include "gui/view_rect.h"
#include "platform/framebuffer.h"
#include "platform/keystroke.h"

namespace quorix::gui {

// What ended the line editor: Enter, Esc, the mouse buttons it saw down, or
// a key it has no use for (the console's: the desktop's keys).
enum class EditEnd { Enter, Escape, LeftButton, RightButton, OtherButtons, Key };

struct Toolkit;

// A row as a transcript shows it: without its trailing blanks.
std::string_view WithoutTrailingBlanks(std::string_view text);

// Whether an accepted line becomes LastLine, the line F1 and F3 copy from.
enum class Remember { No, Yes };

// A window of text rows in the 8 x 8 font. Cursor positions are 1-based; the
// pixel cursor is relative to the window's top-left corner and starts at 1.
//
// The rows' texts live in a ring of row buffers, so that the window can
// scroll without copying texts and repaint itself: the buffer at currentLine
// holds the cursor's row and the buffers after it in ring order hold the rows
// below, wrapping to row 1. A scroll moves the rows' pixels up and paints only
// the new bottom row.
//
// A window that defers its drawing (the console) keeps its texts at once but
// its pixels back: it notes which cells it wrote and how many rows it
// scrolled, and the screen has it draw them (one move of the rows, then the
// noted cells from their texts) when page 0 is read or drawn on where the
// window lies. Only what the screen shows can tell the two apart, and it
// never does.
class TextWindow : public ViewRect, private platform::DeferredDrawing {
 public:
  static constexpr int kCharWidth = 8;
  static constexpr int kLineHeight = 9;  // text height 8 + 1
  static constexpr std::size_t kRowBufferLength = 80;
  static constexpr std::size_t kMaxLineLength = 255;

  // Rows and columns follow from the rectangle; all rows empty, cursor at row 1, column 1.
  // Nothing is drawn.
  TextWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour, int backColour);
  virtual ~TextWindow();
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;

  void Done();  // clears the window on the screen
  void ClearWindow();
  // A row holds at most columns - 1 characters; the rest of a longer text
  // continues on the next row.
  void WriteText(std::string_view text);
  void WriteLine(std::string_view text);
  void SetCursor(int column, int row);  // 1 <= column <= columns, 1 <= row <= rows
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }
  void Redraw();  // scrolls up by one row
  // Paints every row afresh from the kept texts. Scrolling moves the pixels
  // instead, which gives the same picture.
  void RepaintRows();

  // The line editor. The text already in line counts as typed and shown.
  // Returns on Enter (the cursor then starts the next row), on Esc or as soon
  // as a mouse button is down (line keeps what was typed; the next call
  // continues it once the button is released), and says which it was.
  EditEnd EditLine(std::string& line, Remember remember);
  // The extended key that ended the editor with EditEnd::Key.
  platform::Keystroke UnusedKey() const { return unusedKey_; }

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  int TextColour() const { return textColour_; }
  int BackColour() const { return backColour_; }
  // The text kept for a row (1..rows), as the screen shows it.
  const std::string& RowText(int row) const;

  // Where the wheel turns the console's view back while the editor waits.
  void SetWheelArea(const ViewRect& area) { wheelArea_ = area; }
  // Rows the view is turned back from the live rows (0: live).
  int ViewBack() const { return scrollBack_.Back(); }

 protected:
  Toolkit& toolkit_;
  // Set by the console: rows left by a line end go to the toolkit's
  // transcript and are described, and so is the row the editor waits in.
  bool reportsRows_ = false;
  // Set by the console: rows that scroll away are kept, and while the editor
  // waits the wheel and Shift+PgUp/PgDn turn the view back through them.
  bool keepsScrollBack_ = false;
  // Set by the console: its writing, scrolling and text cursor on page 0 are
  // drawn only when the screen is looked at (above).
  bool defersDrawing_ = false;
  // Set by the console: an extended key the editor has no use for ends it
  // (EditEnd::Key), for its router to serve; otherwise such a key is ignored.
  bool handsBackKeys_ = false;

  // The kept text of a row changes without drawing (a page loaded for later).
  void SetRowText(int row, std::string_view text);
  // Empties every row and puts the cursor home without drawing (the window is hidden).
  void ForgetText();

 private:
  std::size_t BufferOfRow(int row) const;
  void WriteFitting(std::string_view text);  // text fits in the cursor's row
  // To column 1 of the next row, scrolling on the last. It never waits: the
  // page's build leaves it out of its yielding.
  void LineEnd();
  void ReportRow();
  void DescribeWaitingRow();
  void Append(std::string& line, std::string_view text);  // the editor types text
  void Refuse(std::size_t lineLength);                    // a key the editor cannot take: a beep
  // Backspace: the last typed character goes, back over a wrap to the row above.
  void EraseLastTyped(std::string& line);
  // The view turned by rows (+ back); drawn when it moved.
  void TurnView(int rows);
  void ShowLive();  // the live rows again, if the view was turned back
  void PrepareRowDrawing(Graphics& graphics);
  void DrawTurnedView();  // the kept rows in view, with the mark that they are not live

  // The editor's text cursor, an XOR underline in colour 1.
  struct Underline {
    int x1, x2, y;
    LineStyle style;
  };
  // A row's cells, one bit each.
  using Cells = std::bitset<kRowBufferLength>;
  bool Defers() const;  // only page 0 is kept back
  void ToggleUnderline();
  void KeepBack();  // tells the screen that this window has drawing to do
  void DrawNow() override;
  void BringScreenUpToDate() const;

  int rows_ = 1;
  int columns_ = 1;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int cursorX_ = 1;
  int cursorY_ = 1;
  int textColour_;
  int backColour_;
  std::vector<std::string> ring_;
  std::size_t currentLine_ = 0;  // index into ring_
  // Kept back while deferring: per ring buffer, the cells to draw from its
  // text; the rows the pixels are still to move up (all rows are noted
  // cells once they reach rows_); where the underline should be, and where
  // it is on the pixels.
  std::vector<Cells> keptCells_;
  int keptScrolls_ = 0;
  std::optional<Underline> underlineWanted_;
  std::optional<Underline> underlineDrawn_;
  ScrollBack scrollBack_{rows_};
  ViewRect wheelArea_;
  std::string describedWaiting_;
  platform::Keystroke unusedKey_;  // the waiting row said last, until a line end
};

}  // namespace quorix::gui
