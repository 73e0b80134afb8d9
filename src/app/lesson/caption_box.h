#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/graphics.h"
#include "gui/view_rect.h"

namespace quorix::lesson {

// The lines of a caption: "|" breaks a line, and a line longer than
// `columns` is wrapped at its last blank that fits (a word longer than the
// line is cut). UTF-8 in, code page 437 out.
std::vector<std::string> CaptionLines(std::string_view utf8, std::size_t columns);

// A lesson's caption: white words on black in a double white frame, with a
// grey last line that says how to go on. It stands over the Help window's
// place at the lower right, which no lesson works with, and grows upwards
// for a longer text, so that the console, the desktop and the Info window
// stay in sight. The screen under it comes back when it is hidden, unless
// something else has drawn there since (the Help window, opened while a
// task's caption stands): that place is then the other's.
class CaptionBox {
 public:
  static constexpr std::size_t kColumns = 37;

  explicit CaptionBox(gui::Graphics& graphics) : graphics_(graphics) {}
  ~CaptionBox() { Hide(); }
  CaptionBox(const CaptionBox&) = delete;
  CaptionBox& operator=(const CaptionBox&) = delete;

  void Show(std::string_view utf8Text, std::string_view footer);
  void Hide();
  bool Shown() const { return under_.has_value(); }
  gui::ViewRect Rect() const { return rect_; }

 private:
  gui::Graphics& graphics_;
  gui::ViewRect rect_{};
  std::optional<gui::Image> under_;
  gui::Image drawn_;  // the box as it was drawn
};

}  // namespace quorix::lesson
