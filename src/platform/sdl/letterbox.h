#pragma once

#include <vector>

namespace quorix::platform {

// Where the screen shows inside a window and which screen pixel each window
// pixel shows. The 350 lines were stretched to a 4:3 tube, so the picture
// keeps 4:3 and the rest of the window stays black. Each window pixel shows
// the screen pixel under its centre; the same tables map the pointer back,
// so a click lands on the pixel the user sees under it.
class Letterbox {
 public:
  Letterbox() : Letterbox(1, 1) {}
  Letterbox(int windowW, int windowH);

  int x() const { return x_; }
  int y() const { return y_; }
  int w() const { return w_; }
  int h() const { return h_; }
  int windowW() const { return windowW_; }
  int windowH() const { return windowH_; }

  // The screen pixel under a window position; left of or above the picture
  // it is -1, right of or below it the screen size, and the caller clamps.
  int ScreenX(int windowX) const;
  int ScreenY(int windowY) const;

  // Columns [FirstColumn(a), FirstColumn(b)) of the picture show screen
  // columns [a, b); the same for rows. Picture-relative, 0 .. w / h.
  int FirstColumn(int screenX) const { return firstColumn_[static_cast<std::size_t>(screenX)]; }
  int FirstRow(int screenY) const { return firstRow_[static_cast<std::size_t>(screenY)]; }
  int SourceColumn(int column) const { return sourceColumn_[static_cast<std::size_t>(column)]; }
  int SourceRow(int row) const { return sourceRow_[static_cast<std::size_t>(row)]; }

 private:
  int windowW_, windowH_;
  int x_ = 0, y_ = 0, w_ = 1, h_ = 1;
  std::vector<int> sourceColumn_, sourceRow_;  // per picture column / row
  std::vector<int> firstColumn_, firstRow_;    // per screen column / row, plus the end
};

}  // namespace quorix::platform
