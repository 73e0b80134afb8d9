#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "gui/view_rect.h"

namespace quorix::gui {

struct Toolkit;

// A pop-up list of 15 lines of up to 22 characters from which the user picks
// one with the mouse or the keyboard. Longer choices are split into pages
// linked by lines reading "more...": the first page shows up to 15 entries,
// a page with "more..." at both ends 13.
class SelectionList {
 public:
  static constexpr int kLines = 15;
  static constexpr std::size_t kTextMax = 22;
  static constexpr int kWidth = 181;   // 22 characters + 5
  static constexpr int kHeight = 135;  // 15 lines of 9
  static constexpr std::string_view kMore = "more...";

  using Lines = std::array<std::string, kLines>;

  // Nothing is drawn.
  SelectionList(Toolkit& toolkit, int textColour, int backColour, int x, int y);

  // The corner goes to (x, y), moved left and up where the list would pass
  // the right or the bottom edge of the screen.
  void SetPosition(int x, int y);
  // How many of the 15 lines it shows, 1 to 15: a list of a few choices is
  // as tall as they are (the lines below stay empty and out of reach).
  void ShowLines(int lines);
  ViewRect Rect() const { return ViewRect{x_, y_, x_ + kWidth, y_ + Height()}; }
  ViewRect LineRect(int line) const;  // line 1 to 15

  // Pages through the first `count` choices and returns the chosen text;
  // empty when the user cancelled or picked an empty line. A line that
  // starts with "[" is a check box: picking it switches its second
  // character between "X" and a blank in `choices` and the dialogue goes on,
  // as it does for a line that starts with a blank.
  std::string PickLine(std::span<std::string> choices, std::size_t count);
  // The same without check boxes: the first line picked that is not
  // "more..." ends the dialogue.
  std::string PickFromSelection(std::span<const std::string> entries, std::size_t count);

  // One showing of 15 lines: the line number chosen, or -1 when cancelled.
  int RunList(const Lines& lines);

 private:
  template <typename Text>
  std::string Pick(std::span<Text> choices, std::size_t count, bool checkBoxes);
  void DrawLine(const Lines& lines, int line, bool highlighted);
  void DrawFrame();
  int LineUnder(int x, int y) const;  // 0 for none
  int Height() const { return kHeight * shownLines_ / kLines; }

  Toolkit& toolkit_;
  int textColour_, backColour_;
  int x_ = 0, y_ = 0;
  int shownLines_ = kLines;
};

}  // namespace quorix::gui
