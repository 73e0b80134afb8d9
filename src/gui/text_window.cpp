#include "gui/text_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/toolkit.h"
#include "platform/keystroke.h"

namespace quorix::gui {
namespace {

constexpr int kLowestCharacter = 32;
constexpr int kHighestCharacter = 255;
constexpr int kScanF1 = platform::key::kScanF1;
constexpr int kScanF3 = platform::key::kScanF3;
constexpr int kScanViewBack = platform::key::kScanViewBack;
constexpr int kScanViewForward = platform::key::kScanViewForward;
constexpr int kRowsPerNotch = 3;

// A key the editor would only refuse with a beep: a control code it has no
// use for, or a character for a line that has no room left.
bool OnlyRefused(int code, std::size_t lineLength) {
  using namespace platform::key;
  if (code == kEnter || code == kEsc || code == kBackspace || code == kExtended) return false;
  if (code < kLowestCharacter) return true;
  return code <= kHighestCharacter && lineLength >= TextWindow::kMaxLineLength;
}

}  // namespace

std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

TextWindow::TextWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour,
                       int backColour)
    : ViewRect(left, top, right, bottom),
      toolkit_(toolkit),
      // A window too small for one cell still gets one, so that the ring and the
      // cursor arithmetic stay sound.
      rows_(std::max(1, (bottom - top) / kLineHeight)),
      columns_(std::max(1, (right - left) / kCharWidth)),
      textColour_(textColour),
      backColour_(backColour),
      ring_(static_cast<std::size_t>(rows_)),
      keptCells_(ring_.size()),
      wheelArea_(left, top, right, bottom) {}

// What it kept back was part of the screen already.
TextWindow::~TextWindow() { BringScreenUpToDate(); }

void TextWindow::BringScreenUpToDate() const {
  if (defersDrawing_) toolkit_.graphics.Screen().BringUpToDate();
}

void TextWindow::Done() { ClearWindow(); }

void TextWindow::ClearWindow() {
  {
    HiddenMouse hidden(toolkit_.mouse);
    Fill(toolkit_.graphics, backColour_);
  }
  ForgetText();
  ScreenViewport.Activate(toolkit_.graphics);
}

void TextWindow::ForgetText() {
  BringScreenUpToDate();  // the cells kept back are drawn from the texts
  scrollBack_.Clear();
  for (std::string& row : ring_) row.clear();
  currentLine_ = 0;
  cursorRow_ = 1;
  SetCursor(1, 1);
}

std::size_t TextWindow::BufferOfRow(int row) const {
  const int offset = ((row - cursorRow_) % rows_ + rows_) % rows_;
  return (currentLine_ + static_cast<std::size_t>(offset)) % ring_.size();
}

const std::string& TextWindow::RowText(int row) const {
  return ring_[BufferOfRow(std::clamp(row, 1, rows_))];
}

void TextWindow::SetRowText(int row, std::string_view text) {
  BringScreenUpToDate();
  ring_[BufferOfRow(std::clamp(row, 1, rows_))] = text.substr(0, kRowBufferLength);
}

void TextWindow::SetCursor(int column, int row) {
  // Callers keep inside the window; a position outside would break the ring walk.
  row = std::clamp(row, 1, rows_);
  column = std::clamp(column, 1, columns_);
  if (row != cursorRow_) {
    const int advance = row > cursorRow_ ? row - cursorRow_ : rows_ + row - cursorRow_;
    currentLine_ = (currentLine_ + static_cast<std::size_t>(advance)) % ring_.size();
  }
  cursorRow_ = row;
  cursorColumn_ = column;
  cursorX_ = kCharWidth * (column - 1) + 1;
  cursorY_ = (row - 1) * kLineHeight + 1;
}

void TextWindow::WriteText(std::string_view text) {
  HiddenMouse hidden(toolkit_.mouse);
  while (true) {
    const std::size_t room = static_cast<std::size_t>(std::max(0, columns_ - cursorColumn_));
    if (text.size() <= room) {
      WriteFitting(text);
      break;
    }
    // A one-column window has no room for any character; the text is dropped
    // rather than wrapped for ever.
    if (columns_ < 2) break;
    WriteFitting(text.substr(0, room));
    LineEnd();
    text.remove_prefix(room);
  }
  ScreenViewport.Activate(toolkit_.graphics);
}

void TextWindow::WriteLine(std::string_view text) {
  HiddenMouse hidden(toolkit_.mouse);
  WriteText(text);
  LineEnd();
  ScreenViewport.Activate(toolkit_.graphics);
}

void TextWindow::WriteFitting(std::string_view text) {
  Graphics& graphics = toolkit_.graphics;
  if (Defers()) {
    if (text.empty()) return;
    // The text fits in the row, so its cells are within the buffer's.
    const auto first = static_cast<std::size_t>(cursorColumn_ - 1);
    const std::size_t count = std::min(text.size(), kRowBufferLength);
    keptCells_[currentLine_] |= (Cells().set() >> (kRowBufferLength - count)) << first;
    KeepBack();
  } else {
    SavedDrawingState saved(graphics);
    Activate(graphics);
    graphics.SetTextStyle(TextFont::Default8x8, 1);
    graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    if (!text.empty()) {
      // Exactly the cells written, so that the row below keeps its top pixels.
      graphics.SetFillStyle(FillPattern::Solid, backColour_);
      graphics.SetColor(textColour_);
      graphics.OutTextOnCells(cursorX_, cursorY_, text, kLineHeight);
    }
  }
  if (text.empty()) return;
  std::string& buffer = ring_[currentLine_];
  const std::size_t start = static_cast<std::size_t>(cursorColumn_ - 1);
  if (buffer.size() < start) buffer.resize(start, ' ');
  buffer.replace(start, text.size(), text);
  if (buffer.size() > kRowBufferLength) buffer.resize(kRowBufferLength);
  cursorColumn_ += static_cast<int>(text.size());
  cursorX_ += kCharWidth * static_cast<int>(text.size());
}

void TextWindow::ReportRow() {
  if (!reportsRows_) return;
  const std::string_view row = WithoutTrailingBlanks(ring_[currentLine_]);
  if (toolkit_.transcript != nullptr) toolkit_.transcript->ConsoleRow(row);
  if (!row.empty()) toolkit_.Describe(row);
  describedWaiting_.clear();
}

void TextWindow::DescribeWaitingRow() {
  // The prompt or a question ("Abort, Retry, Ignore?") stands in a row that
  // no line end has left yet; it is said once while the editor waits there.
  const std::string_view row = WithoutTrailingBlanks(ring_[currentLine_]);
  if (row.empty() || row == describedWaiting_) return;
  describedWaiting_ = row;
  toolkit_.Describe(row);
}

void TextWindow::LineEnd() {
  ReportRow();
  currentLine_ = (currentLine_ + 1) % ring_.size();
  if (cursorRow_ == rows_) {
    Redraw();
  } else {
    cursorY_ += kLineHeight;
    ++cursorRow_;
  }
  cursorX_ = 1;
  cursorColumn_ = 1;
}

void TextWindow::Redraw() {
  HiddenMouse hidden(toolkit_.mouse);
  Graphics& graphics = toolkit_.graphics;
  if (keepsScrollBack_) scrollBack_.RowScrolledAway(WithoutTrailingBlanks(ring_[currentLine_]));
  ring_[currentLine_].clear();
  if (Defers()) {
    // The buffer is the new bottom row: all its cells are drawn afresh.
    keptCells_[currentLine_].set();
    keptScrolls_ = std::min(keptScrolls_ + 1, rows_);
    KeepBack();
  } else {
    SavedDrawingState saved(graphics);
    Activate(graphics);
    // Rows 2..rows move up by one: the pixels a repaint of their texts would
    // draw there. Then the new bottom row, empty, is painted.
    const int width = columns_ * kCharWidth;
    graphics.MoveUp(1, 1, width, rows_ * kLineHeight, kLineHeight);
    SetCursor(1, rows_);
    graphics.SetFillStyle(FillPattern::Solid, backColour_);
    graphics.Bar(cursorX_, cursorY_, cursorX_ + width - 1, cursorY_ + kLineHeight - 1);
  }
  SetCursor(1, rows_);
  ScreenViewport.Activate(graphics);
}

// Rows are drawn in the window's colours, each cell's background with its text.
void TextWindow::PrepareRowDrawing(Graphics& graphics) {
  Activate(graphics);
  graphics.SetTextStyle(TextFont::Default8x8, 1);
  graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  graphics.SetFillStyle(FillPattern::Solid, backColour_);
  graphics.SetColor(textColour_);
}

void TextWindow::RepaintRows() {
  HiddenMouse hidden(toolkit_.mouse);
  Graphics& graphics = toolkit_.graphics;
  const int column = cursorColumn_, row = cursorRow_;
  {
    SavedDrawingState saved(graphics);
    PrepareRowDrawing(graphics);
    for (int r = 1; r <= rows_; ++r) {
      SetCursor(1, r);
      graphics.Bar(cursorX_, cursorY_, cursorX_ + columns_ * kCharWidth - 1, cursorY_ + kLineHeight - 1);
      graphics.OutTextXY(cursorX_, cursorY_, ring_[currentLine_]);
    }
  }
  SetCursor(column, row);
  ScreenViewport.Activate(graphics);
}

void TextWindow::Append(std::string& line, std::string_view text) {
  const std::size_t room = kMaxLineLength - std::min(kMaxLineLength, line.size());
  if (text.size() > room) {
    // The line is full: what fits is still taken, the rest is refused audibly.
    text = text.substr(0, room);
    Refuse(kMaxLineLength);  // the line's length once what fits is in
  }
  if (text.empty()) return;
  WriteText(text);
  line.append(text);
}

// The beep blocks while it sounds, and keys go on arriving (a held key, a
// paste): those that came meanwhile and would be refused too are dropped
// without a beep of their own, so that the beeps do not queue up behind each
// other and the window answers as soon as the burst is over.
void TextWindow::Refuse(std::size_t lineLength) {
  toolkit_.Beep(500, 200);
  platform::Platform& platform = toolkit_.platform;
  for (std::optional<int> next = platform.PeekKey(); next && OnlyRefused(*next, lineLength);
       next = platform.PeekKey()) {
    platform.ReadKey();
  }
}

void TextWindow::EraseLastTyped(std::string& line) {
  if (line.empty()) return;
  // A row holds columns - 1 characters, so a line that wrapped ended the
  // row above in the column before the last.
  const bool wrapped = cursorColumn_ == 1;
  if (wrapped && cursorRow_ == 1) return;
  const int column = wrapped ? columns_ - 1 : cursorColumn_ - 1;
  const int row = wrapped ? cursorRow_ - 1 : cursorRow_;
  SetCursor(column, row);
  line.pop_back();
  WriteText(" ");
  SetCursor(column, row);
}

EditEnd TextWindow::EditLine(std::string& line, Remember remember) {
  Graphics& graphics = toolkit_.graphics;
  Mouse& mouse = toolkit_.mouse;
  if (reportsRows_) DescribeWaitingRow();
  while (true) {
    {
      // An underline kept back needs none of the drawing settings.
      std::optional<SavedDrawingState> saved;
      if (!Defers()) {
        saved.emplace(graphics);
        Activate(graphics);
        graphics.SetColor(textColour_);
      }
      if (scrollBack_.Live()) {
        BlinkCursor(toolkit_, [this] { ToggleUnderline(); });
      } else {
        WaitForAnyInput(toolkit_);  // no cursor blinks over the kept rows
      }
    }
    ScreenViewport.Activate(graphics);
    const int notches = mouse.TakeWheel();
    if (notches != 0 && keepsScrollBack_ && mouse.LastButtons() == 0 &&
        wheelArea_.Contains(mouse.LastX(), mouse.LastY())) {
      TurnView(notches * kRowsPerNotch);
      continue;
    }
    // A laboratory that arrived from outside ends the editor as Esc would;
    // the console's reader tells the two apart.
    if (toolkit_.platform.LaboratoryOffered()) return EditEnd::Escape;
    // BlinkCursor read the buttons last; reading again could miss a short press.
    if (mouse.LastButtons() != 0) ShowLive();
    switch (mouse.LastButtons()) {
      case 0:
        break;
      case 1:
        return EditEnd::LeftButton;
      case 2:
        return EditEnd::RightButton;
      default:
        return EditEnd::OtherButtons;
    }
    if (!toolkit_.platform.KeyPressed()) continue;

    const platform::Keystroke key = platform::ReadKeystroke(toolkit_.platform);
    const int code = key.code;
    if (keepsScrollBack_ && (key.IsScan(kScanViewBack) || key.IsScan(kScanViewForward))) {
      const int page = std::max(1, rows_ - 1);
      TurnView(key.IsScan(kScanViewBack) ? page : -page);
      continue;
    }
    ShowLive();  // any other key, typed text too, returns to the live rows first
    if (key.IsCharacter(platform::key::kEnter)) {
      WriteLine("");
      if (remember == Remember::Yes) toolkit_.lastLine = line;
      return EditEnd::Enter;
    }
    if (key.IsCharacter(platform::key::kEsc)) return EditEnd::Escape;
    if (key.IsCharacter(platform::key::kBackspace) || key.IsScan(platform::key::kScanLeft)) {
      EraseLastTyped(line);
    } else if (key.extended) {
      const int scan = code;
      const std::string& last = toolkit_.lastLine;
      if (scan == kScanF3 || scan == kScanF1) {
        if (last.size() > line.size()) {
          if (scan == kScanF3) {
            const std::string rest = last.substr(line.size());
            Append(line, rest);
          } else {
            const std::string next(1, last[line.size()]);
            Append(line, next);
          }
        }
      } else if (handsBackKeys_) {
        unusedKey_ = key;
        return EditEnd::Key;
      }
    } else if (code >= kLowestCharacter && code <= kHighestCharacter) {
      const std::string typed(1, static_cast<char>(code));
      Append(line, typed);
    } else if (code < kLowestCharacter) {
      Refuse(line.size());
    }
  }
}

}  // namespace quorix::gui
