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

std::vector<std::string> CaptionLines(std::string_view utf8, std::size_t columns) {
  std::vector<std::string> lines;
  const std::string text = platform::Utf8ToCp437(utf8);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t bar = std::min(text.find('|', start), text.size());
    std::string_view part(text.data() + start, bar - start);
    while (part.size() > columns) {
      std::size_t cut = part.rfind(' ', columns);
      if (cut == std::string_view::npos || cut == 0) cut = columns;
      lines.emplace_back(part.substr(0, cut));
      part.remove_prefix(std::min(part.size(), cut + (part[cut] == ' ' ? 1 : 0)));
    }
    lines.emplace_back(part);
    start = bar + 1;
  }
  return lines;
}

void CaptionBox::Show(std::string_view utf8Text, std::string_view footer) {
  Hide();
  const std::vector<std::string> lines = CaptionLines(utf8Text, kColumns);
  const int height = 8 + kLineStep * static_cast<int>(lines.size() + 2) + 4;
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
