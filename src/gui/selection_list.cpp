/*
 * Runs a modal pick list over whatever is on the screen. PickLine and PickFromSelection share
 * Pick, which lays the choices out in pages and hands one page at a time to RunList. RunList saves
 * the pixels beneath, follows mouse and keyboard until a line is chosen or the list is cancelled,
 * and puts the pixels back. Pick then turns the line number into an entry, a change of page or a
 * switched check box, and shows the list again until there is an answer.
 */
#include "gui/selection_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/text_window.h"
#include "gui/toolkit.h"
#include "gui/waiting_for_user.h"
#include "platform/keystroke.h"

namespace quorix::gui {
namespace {

constexpr int kLineHeight = 9;

// A page line: an entry by its index, an empty line, or "more...".
constexpr std::ptrdiff_t kEmptyLine = -1;
constexpr std::ptrdiff_t kMoreLine = -2;
using Page = std::array<std::ptrdiff_t, SelectionList::kLines>;

// Needs a count of at least 1, since entry 0 is placed unconditionally. The last line takes an
// entry only when that one is the last: 15 entries fill one page, while 16 give a page of 14 and
// "more...", then one with "more..." and the other 2.
std::vector<Page> BuildPages(std::size_t count) {
  std::vector<Page> pages;
  Page page;
  page.fill(kEmptyLine);
  std::size_t next = 0;
  page[0] = static_cast<std::ptrdiff_t>(next++);
  if (next == count) return {page};
  while (true) {
    for (std::size_t line = 1; line < SelectionList::kLines - 1; ++line) {
      page[line] = next < count ? static_cast<std::ptrdiff_t>(next++) : kEmptyLine;
    }
    const std::size_t left = count - next;
    if (left <= 1) {
      page[SelectionList::kLines - 1] = left == 1 ? static_cast<std::ptrdiff_t>(next++) : kEmptyLine;
      pages.push_back(page);
      return pages;
    }
    page[SelectionList::kLines - 1] = kMoreLine;
    pages.push_back(page);
    page.fill(kEmptyLine);
    page[0] = kMoreLine;
  }
}

// True also while other buttons are held, unlike Mouse::LeftButton, so a second button does not
// end the tracking.
bool LeftDown(const Mouse& mouse) { return (mouse.LastButtons() & 1) != 0; }

// The list in words: its lines (the empty ones left out), the first of them
// highlighted, and how to pick.
void DescribeList(Toolkit& toolkit, const SelectionList::Lines& lines) {
  std::string text = "List:";
  for (const std::string& line : lines) {
    const std::string_view shown = WithoutTrailingBlanks(line);
    if (shown.empty()) continue;
    // Still 5 characters means only "List:" is there, so the first line shown gets no comma.
    text += text.size() == 5 ? " " : ", ";
    text += shown;
  }
  text += " - Up, Down and Enter pick, Esc leaves";
  toolkit.Describe(text);
}

void DescribeLine(Toolkit& toolkit, const SelectionList::Lines& lines, int line) {
  const std::string_view shown = WithoutTrailingBlanks(lines[static_cast<std::size_t>(line - 1)]);
  toolkit.Describe(shown.empty() ? std::string_view("(empty line)") : shown);
}

}  // namespace

SelectionList::SelectionList(Toolkit& toolkit, int textColour, int backColour, int x, int y)
    : toolkit_(toolkit), textColour_(textColour), backColour_(backColour), x_(x), y_(y) {}

// The clamp uses the present height, so ShowLines has to come first for a short list to reach
// further down the screen.
void SelectionList::SetPosition(int x, int y) {
  const Graphics& g = toolkit_.graphics;
  x_ = std::min(x, g.MaxX() - kWidth);
  y_ = std::min(y, g.MaxY() - Height());
}

void SelectionList::ShowLines(int lines) { shownLines_ = std::clamp(lines, 1, kLines); }

// Lines are 9 apart but each rectangle covers 11 rows, so neighbours share two; LineUnder searches
// from the top and gives those to the upper line.
ViewRect SelectionList::LineRect(int line) const {
  const int top = y_ + 1 + kLineHeight * (line - 1);
  return ViewRect{x_ + 4, top, x_ + 177, top + kLineHeight + 1};
}

int SelectionList::LineUnder(int x, int y) const {
  for (int line = 1; line <= shownLines_; ++line) {
    const ViewRect r = LineRect(line);
    if (r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2) return line;
  }
  return 0;
}

void SelectionList::DrawFrame() {
  Graphics& g = toolkit_.graphics;
  const ViewRect r = Rect();
  g.SetColor(textColour_);
  g.Rectangle(r.x1 + 1, r.y1, r.x2 - 1, r.y2 - 1);
}

void SelectionList::DrawLine(const Lines& lines, int line, bool highlighted) {
  if (line < 1 || line > shownLines_) return;
  HiddenMouse hidden(toolkit_.mouse);
  std::string text = lines[static_cast<std::size_t>(line - 1)];
  text.resize(kTextMax, ' ');  // a highlighted empty line shows as a bar
  const ViewRect r = LineRect(line);
  DrawLabel(toolkit_.graphics, r.x1, r.y1, highlighted ? backColour_ : textColour_,
            highlighted ? textColour_ : backColour_, text);
  DrawFrame();  // the last line's bar reaches the bottom edge
}

// The list is modal: the loop sleeps in WaitForInput between events and ends on a release of the
// left button, Enter or Esc. result is the highlighted line throughout, or -1 once cancelled; the
// caller's drawing state comes back when `saved` goes out of scope.
int SelectionList::RunList(const Lines& lines) {
  Graphics& g = toolkit_.graphics;
  Mouse& mouse = toolkit_.mouse;
  platform::Platform& platform = toolkit_.platform;
  SavedDrawingState saved(g);
  const WaitingForUser waiting(toolkit_);
  StartPlainDrawing(g);
  if (toolkit_.transcript != nullptr) toolkit_.transcript->ListShown(lines);
  DescribeList(toolkit_, lines);

  const ViewRect r = Rect();
  Image under;
  {
    // The cursor must be off the screen here, or its pixels would be saved in `under` and put back
    // as a stain later.
    HiddenMouse hidden(mouse);
    under = g.GetImage(r.x1, r.y1, r.x2, r.y2);
    g.SetFillStyle(FillPattern::Solid, backColour_);
    g.Bar(r.x1, r.y1, r.x2, r.y2);
    DrawFrame();
    for (int line = 1; line <= shownLines_; ++line) DrawLine(lines, line, false);
  }

  int result = 1;
  DrawLine(lines, result, true);
  bool done = false;
  while (!done) {
    mouse.ReadMouse();
    if (LeftDown(mouse)) {
      DrawLine(lines, result, false);
      int shown = 0;
      while (LeftDown(mouse)) {
        const int line = LineUnder(mouse.LastX(), mouse.LastY());
        if (line != 0 && line != shown) {
          DrawLine(lines, shown, false);
          DrawLine(lines, line, true);
          shown = result = line;
          DescribeLine(toolkit_, lines, line);
        }
        platform.WaitForInput(platform::kNoDeadline);
        mouse.ReadMouse();
      }
      const int x = mouse.LastX();
      const int y = mouse.LastY();
      // The release decides. Outside the frame it cancels; on a line it picks that line; on the
      // border inside the frame it keeps the line highlighted last, or cancels if the press never
      // touched one.
      const bool inside = r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2;
      if (!inside || shown == 0) result = -1;
      if (inside && LineUnder(x, y) != 0) result = LineUnder(x, y);
      done = true;
    } else if (platform.KeyPressed()) {
      const platform::Keystroke key = platform::ReadKeystroke(platform);
      using namespace platform::key;
      if (key.IsScan(kScanUp) || key.IsScan(kScanDown)) {
        DrawLine(lines, result, false);
        result = (result - 1 + (key.code == kScanUp ? -1 : 1) + shownLines_) % shownLines_ + 1;
        DrawLine(lines, result, true);
        DescribeLine(toolkit_, lines, result);
      } else if (key.IsCharacter(kEnter)) {
        done = true;
      } else if (key.IsCharacter(kEsc)) {
        result = -1;
        done = true;
      }
    } else {
      platform.WaitForInput(platform::kNoDeadline);
    }
  }
  {
    HiddenMouse hidden(mouse);
    g.PutImage(r.x1, r.y1, under);
  }
  if (toolkit_.transcript != nullptr) toolkit_.transcript->ListClosed();
  // A button still held must not count as a click on what lies beneath the list.
  WaitUntilNoButton(toolkit_);
  return result;
}

// Text is const for PickFromSelection, which compiles the check box branch out. The lines are
// rebuilt from `choices` on each round, so a switched box shows its new state. Switches are
// written at once, and cancelling afterwards does not undo them.
template <typename Text>
std::string SelectionList::Pick(std::span<Text> choices, std::size_t count, bool checkBoxes) {
  count = std::min(count, choices.size());
  // BuildPages cannot lay out an empty list.
  if (count == 0) return {};
  const std::vector<Page> pages = BuildPages(count);
  std::size_t current = 0;
  while (true) {
    const Page& page = pages[current];
    Lines lines;
    for (int line = 0; line < kLines; ++line) {
      const std::ptrdiff_t index = page[static_cast<std::size_t>(line)];
      if (index == kMoreLine) lines[static_cast<std::size_t>(line)] = kMore;
      if (index >= 0)
        lines[static_cast<std::size_t>(line)] =
            std::string(choices[static_cast<std::size_t>(index)]).substr(0, kTextMax);
    }
    const int chosen = RunList(lines);
    if (chosen == -1) return {};
    const std::ptrdiff_t index = page[static_cast<std::size_t>(chosen - 1)];
    if (index == kMoreLine) {
      // "more..." on the first line leads back, on the last line onward; the new page starts with
      // its first line highlighted.
      if (chosen == 1 && current > 0) --current;
      if (chosen == kLines && current + 1 < pages.size()) ++current;
      continue;
    }
    if (index == kEmptyLine) return {};
    // The answer is the line as shown, so a longer choice comes back cut to kTextMax characters.
    std::string text = lines[static_cast<std::size_t>(chosen - 1)];
    if constexpr (!std::is_const_v<Text>) {
      if (checkBoxes && text.starts_with('[')) {
        std::string& choice = choices[static_cast<std::size_t>(index)];
        if (choice.size() >= 2) choice[1] = choice[1] == 'X' ? ' ' : 'X';
        continue;
      }
      if (checkBoxes && text.starts_with(' ')) continue;
    }
    return text;
  }
}

std::string SelectionList::PickLine(std::span<std::string> choices, std::size_t count) {
  return Pick(choices, count, true);
}

std::string SelectionList::PickFromSelection(std::span<const std::string> entries, std::size_t count) {
  return Pick(entries, count, false);
}

}  // namespace quorix::gui
