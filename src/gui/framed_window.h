#pragma once

#include <string>
#include <string_view>

#include "gui/text_window.h"

namespace quorix::gui {

// A text window inside a frame with a title bar; the base of the paged windows.
// The text area is the frame inset by 3 pixels left, right and bottom and by
// the title height + 2 at the top.
class FramedWindow : public TextWindow {
 public:
  static constexpr std::size_t kTitleLength = 80;
  static constexpr int kTitleHeight = 8;

  // Not visible until drawn.
  FramedWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour, int backColour,
               std::string_view title);

  virtual void Hide() = 0;
  virtual void Draw() = 0;
  virtual void ShowPage(int pageNumber, int pageCount) = 0;

  void Done();  // Hide, then clear the text area
  void DrawFrame();
  // Draws the window first when it is hidden; writes every row's text again.
  void RedrawText();
  void SetTitle(std::string_view text);

  const std::string& Title() const { return title_; }
  bool Visible() const { return visible_; }

 protected:
  ViewRect frame_;
  std::string title_;
  bool visible_ = false;
};

}  // namespace quorix::gui
