#include "app/lesson/caption_box.h"

#include <algorithm>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "platform/cp437.h"

namespace quorix::lesson {
namespace {

constexpr int kBack = 1;    // black
constexpr int kText = 15;   // white
constexpr int kFooter = 2;  // light grey
constexpr int kLineStep = 9;
constexpr int kRight = 637;  // the Help window's place
constexpr int kBottom = 347;
constexpr int kLeft = 320;
constexpr int kMinTop = 14;  // below the menu bar

}  // namespace

void CaptionBox::Show(std::string_view utf8Text, std::string_view footer, int listLines, script::Bars bars) {
  Hide();
  const std::vector<std::string> lines = script::CaptionLines(utf8Text, kColumns, bars);
  // A list takes its lines and one more for its frame and the gap above it.
  const int listRows = listLines > 0 ? listLines + 1 : 0;
  const int height = 8 + kLineStep * (static_cast<int>(lines.size()) + listRows + 2) + 4;
  const int top = std::max(kMinTop, kBottom - height);
  rect_ = gui::ViewRect{kLeft, top, kRight, kBottom};
  gui::SavedDrawingState saved(graphics_);
  gui::StartPlainDrawing(graphics_);
  under_ = graphics_.GetImage(rect_.x1, rect_.y1, rect_.x2, rect_.y2);
  graphics_.SetFillStyle(gui::FillPattern::Solid, kBack);
  graphics_.Bar(rect_.x1, rect_.y1, rect_.x2, rect_.y2);
  graphics_.SetColor(kText);
  graphics_.Rectangle(rect_.x1 + 1, rect_.y1 + 1, rect_.x2 - 1, rect_.y2 - 1);
  graphics_.Rectangle(rect_.x1 + 3, rect_.y1 + 3, rect_.x2 - 3, rect_.y2 - 3);
  int y = rect_.y1 + 8;
  for (const std::string& line : lines) {
    gui::DrawLabel(graphics_, rect_.x1 + 10, y, kText, kBack, line);
    y += kLineStep;
  }
  // The list's lines start 4 pixels inside its frame, under the text's column.
  listPlace_ = gui::Point{rect_.x1 + 6, y + kLineStep / 2};
  y += kLineStep * listRows;
  gui::DrawLabel(graphics_, rect_.x1 + 10, y + kLineStep, kFooter, kBack, platform::Utf8ToCp437(footer));
  drawn_ = graphics_.GetImage(rect_.x1, rect_.y1, rect_.x2, rect_.y2);
}

void CaptionBox::Hide() {
  if (!under_) return;
  gui::SavedDrawingState saved(graphics_);
  gui::StartPlainDrawing(graphics_);
  if (graphics_.GetImage(rect_.x1, rect_.y1, rect_.x2, rect_.y2) == drawn_)
    graphics_.PutImage(rect_.x1, rect_.y1, *under_);
  under_.reset();
}

}  // namespace quorix::lesson
