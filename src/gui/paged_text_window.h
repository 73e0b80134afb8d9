#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gui/framed_window.h"
#include "gui/hot_rect.h"
#include "gui/sprite.h"

namespace quorix::gui {

struct TextPage;

// A framed window that shows one TextPage at a time, with a close box in the
// title bar and a scroll column at the right: up and down buttons and a track
// whose slider marks the page position.
class PagedTextWindow : public FramedWindow {
 public:
  // (x1, y1)-(x2, y2) includes the scroll column. Nothing is drawn.
  PagedTextWindow(Toolkit& toolkit, int left, int top, int right, int bottom, int textColour, int backColour,
                  std::string_view title);

  void Done();  // Hide, drop the slider, clear as a framed window
  void Hide() override;
  void Draw() override;
  // Draws the window when hidden, moves the slider and shows the loaded text.
  void ShowPage(int pageNumber, int pageCount) override;
  void LoadPage(const TextPage& page);
  // With exactly the left button down: -1 on the up button, +1 on the down
  // button, 0 elsewhere; the close box hides the window. Waits for the release
  // after a hit.
  int HandleClick();

  const HotRect& CloseBox() const { return closeBox_; }
  const HotRect& UpButton() const { return upButton_; }
  const HotRect& DownButton() const { return downButton_; }
  const HotRect& ScrollTrack() const { return scrollTrack_; }
  // Where a click works the close box and the buttons: larger than they are
  // drawn (kMinTargetWidth x kMinTargetHeight), into the title bar and the
  // text beside them.
  const ViewRect& CloseHit() const { return closeHit_; }
  const ViewRect& UpHit() const { return upHit_; }
  const ViewRect& DownHit() const { return downHit_; }
  const Sprite* Slider() const { return slider_.get(); }
  int SliderPages() const { return sliderPages_; }

 private:
  void DropSlider();
  void DescribePage(int pageNumber, int pageCount);

  int right_;  // the right edge of the scroll column
  HotRect closeBox_, upButton_, downButton_, scrollTrack_;
  ViewRect closeHit_, upHit_, downHit_;
  std::unique_ptr<Sprite> slider_;
  int sliderPages_ = 0;    // the page count the slider was built for; 0 = none yet
  std::string described_;  // the page as said last
};

}  // namespace quorix::gui
