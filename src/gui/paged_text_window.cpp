#include "gui/paged_text_window.h"

#include <algorithm>
#include <string>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/text_page.h"
#include "gui/toolkit.h"

namespace quorix::gui {
namespace {

constexpr int kScrollColumn = FramedWindow::kTitleHeight + 2;  // m: the button size
constexpr int kHalfColumn = kScrollColumn / 2;

void SolidBar(Graphics& graphics, const HotRect& r, int colour) {
  graphics.SetFillStyle(FillPattern::Solid, colour);
  graphics.Bar(r.x1, r.y1, r.x2, r.y2);
}

}  // namespace

PagedTextWindow::PagedTextWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour,
                                 int backColour, std::string_view title)
    : FramedWindow(toolkit, left, top, right - kScrollColumn, bottom, textColour, backColour, title),
      right_(right) {
  const int m = kScrollColumn;
  const int h = kHalfColumn;
  closeBox_.Init(right - 4 * m, top + h, m, m);
  upButton_.Init(right - h, top + h, m, m);
  downButton_.Init(right - h, bottom - h, m, m);
  scrollTrack_.Init(right - h, top + (bottom - top) / 2, m, bottom - top - 2 * m);
  // The buttons grow left into the title bar and the text, the close box
  // to both sides; all of them down from the window's top or up from its
  // bottom, so that nothing outside the window answers.
  const int w = kMinTargetWidth;
  const int tall = kMinTargetHeight;
  closeHit_ = ViewRect(closeBox_.x - w / 2, top, closeBox_.x + w / 2, top + tall - 1);
  upHit_ = ViewRect(right - w + 1, top, right, top + tall - 1);
  downHit_ = ViewRect(right - w + 1, bottom - tall + 1, right, bottom);
}

void PagedTextWindow::Done() {
  // The slider goes first, because its Done puts back the track pixels it covers; after the window
  // was cleared they would stay behind on the screen.
  DropSlider();
  FramedWindow::Done();
}

void PagedTextWindow::DropSlider() {
  if (slider_) slider_->Done();
  slider_.reset();
  // ShowPage works with counts of at least 1, so 0 matches none and the next call builds a new
  // slider.
  sliderPages_ = 0;
}

void PagedTextWindow::Hide() {
  HiddenMouse hidden(toolkit_.mouse);
  ViewRect(frame_.x1, frame_.y1, right_, frame_.y2).Fill(toolkit_.graphics, 0);
  visible_ = false;
  ScreenViewport.Activate(toolkit_.graphics);
}

void PagedTextWindow::Draw() {
  Graphics& graphics = toolkit_.graphics;
  HiddenMouse hidden(toolkit_.mouse);
  DrawFrame();
  {
    SavedDrawingState saved(graphics);
    StartPlainDrawing(graphics);
    graphics.SetColor(TextColour());

    const HotRect& t = scrollTrack_;
    graphics.SetFillStyle(FillPattern::CloseDot, BackColour());
    graphics.Bar(t.x1, t.y1, t.x2, t.y2);
    graphics.Rectangle(t.x1, t.y1, t.x2, t.y2);

    const HotRect& c = closeBox_;
    SolidBar(graphics, c, BackColour());
    graphics.Rectangle(c.x1, c.y1, c.x2, c.y2);
    graphics.Line(c.x1, c.y1, c.x2, c.y2);
    graphics.Line(c.x1, c.y2, c.x2, c.y1);

    for (const auto& [button, letter] : {std::pair{&upButton_, "U"}, std::pair{&downButton_, "D"}}) {
      SolidBar(graphics, *button, BackColour());
      graphics.Rectangle(button->x1, button->y1, button->x2, button->y2);
      DrawLabel(graphics, button->x1 + 1, button->y1 + 1, TextColour(), BackColour(), letter);
    }
  }
  visible_ = true;
  ScreenViewport.Activate(graphics);
}

void PagedTextWindow::LoadPage(const TextPage& page) {
  SetCursor(1, 1);
  const std::size_t shown = static_cast<std::size_t>(Columns() - 1);
  for (int row = 1; row <= Rows(); ++row) {
    // Rows beyond the page's lines are set to empty text, so nothing of an earlier page stays in
    // them.
    SetRowText(row, row <= TextPage::kLines ? std::string_view(page.Line(row)).substr(0, shown)
                                            : std::string_view{});
  }
}

void PagedTextWindow::ShowPage(int pageNumber, int pageCount) {
  Graphics& graphics = toolkit_.graphics;
  HiddenMouse hidden(toolkit_.mouse);
  // Callers keep these in range; a count of 0 would divide by zero.
  pageCount = std::max(1, pageCount);
  pageNumber = std::clamp(pageNumber, 1, pageCount);
  if (!visible_) Draw();

  const HotRect& t = scrollTrack_;
  if (pageCount != sliderPages_) {
    DropSlider();
    // Made on the visible page, so that it keeps the track beneath it; the
    // picture comes from the hidden page, where the track is plain.
    slider_ = std::make_unique<Sprite>(toolkit_, t.x, t.y, t.w - 2, t.h / pageCount - 2);
    {
      SavedDrawingState saved(graphics);
      ScreenViewport.Activate(graphics);
      graphics.SetActivePage(1);
      SolidBar(graphics, t, BackColour());
      slider_->MakeMask(t.x, t.y);
      graphics.SetActivePage(0);
    }
    sliderPages_ = pageCount;
  }
  // The centre of page p of n lies (2p - 1) / 2n down the track, rounded.
  const int numerator = (2 * pageNumber - 1) * (t.y2 - t.y1);
  const int denominator = 2 * pageCount;
  slider_->MoveCentre(t.x, t.y1 + (2 * numerator + denominator) / (2 * denominator));

  Fill(graphics, BackColour());
  RedrawText();
  DescribePage(pageNumber, pageCount);
  ScreenViewport.Activate(graphics);
}

void PagedTextWindow::DescribePage(int pageNumber, int pageCount) {
  std::string text =
      Title() + ", page " + std::to_string(pageNumber) + " of " + std::to_string(pageCount) + ":";
  for (int row = 1; row <= Rows(); ++row) {
    const std::string_view line = WithoutTrailingBlanks(RowText(row));
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string_view::npos) text += " " + std::string(line.substr(first));
  }
  // The Info window shows its page afresh after every change; it is said
  // again only when it says something new.
  if (text == described_) return;
  described_ = text;
  toolkit_.Describe(text);
}

int PagedTextWindow::HandleClick() {
  Mouse& mouse = toolkit_.mouse;
  // A hidden window has no buttons to press.
  if (!visible_ || !mouse.LeftButton()) return 0;
  const int x = mouse.LastX();
  const int y = mouse.LastY();
  int result = 0;
  if (closeHit_.Contains(x, y)) {
    Hide();
  } else if (upHit_.Contains(x, y)) {
    result = -1;
  } else if (downHit_.Contains(x, y)) {
    result = +1;
  } else {
    return 0;
  }
  WaitUntilNoButton(toolkit_);
  return result;
}

}  // namespace quorix::gui
