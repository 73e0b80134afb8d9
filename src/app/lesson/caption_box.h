#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/caption_text.h"
#include "gui/graphics.h"
#include "gui/view_rect.h"

namespace quorix::lesson {

// A lesson's caption: white words on black in a double white frame, with a
// grey last line that says how to go on. It stands over the Help window's
// place at the lower right, which no lesson works with, and grows upwards
// for a longer text, so that the console, the desktop and the Info window
// stay in sight. The screen under it comes back when it is hidden, unless
// something else has drawn there since (the Help window, opened while a
// task's caption stands): that place is then the other's.
class CaptionBox {
 public:
  static constexpr std::size_t kColumns = script::kCaptionColumns;

  explicit CaptionBox(gui::Graphics& graphics) : graphics_(graphics) {}
  ~CaptionBox() { Hide(); }
  CaptionBox(const CaptionBox&) = delete;
  CaptionBox& operator=(const CaptionBox&) = delete;

  // With `listLines`, room for a question's list of that many lines below
  // the text, at ListPlace: the list hides nothing the box does not.
  void Show(std::string_view utf8Text, std::string_view footer, int listLines = 0,
            script::Bars bars = script::Bars::BreakLines);
  void Hide();
  bool Shown() const { return under_.has_value(); }
  gui::ViewRect Rect() const { return rect_; }
  // Where the list's upper left corner goes.
  gui::Point ListPlace() const { return listPlace_; }

 private:
  gui::Graphics& graphics_;
  gui::ViewRect rect_{};
  gui::Point listPlace_{};
  std::optional<gui::Image> under_;
  gui::Image drawn_;  // the box as it was drawn
};

}  // namespace quorix::lesson
