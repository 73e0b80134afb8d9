/*
 * Fits a centred 4:3 picture into the window and builds two tables per axis, one from picture
 * pixel to screen pixel and one back to where each screen pixel starts. Lookups then need only an
 * offset and a range check.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

void BuildTables(int size, int screenSize, std::vector<int>& source, std::vector<int>& first) {
  source.resize(static_cast<std::size_t>(size));
  // The extra last entry stays at size, so a range ending at the screen's edge has an end.
  first.assign(static_cast<std::size_t>(screenSize) + 1, size);
  // Running downwards leaves the lowest i in first.
  for (int i = size - 1; i >= 0; --i) {
    // Doubling keeps the half-pixel centre in integers: with size 960 and screenSize 640, i = 2
    // gives 5 * 640 / 1920 = 1.
    const int s = static_cast<int>((2LL * i + 1) * screenSize / (2LL * size));
    source[static_cast<std::size_t>(i)] = s;
    first[static_cast<std::size_t>(s)] = i;
  }
  // A screen pixel that no window pixel shows (a window smaller than the
  // screen) starts where the next one starts.
  for (int s = screenSize - 1; s >= 0; --s) {
    first[static_cast<std::size_t>(s)] =
        std::min(first[static_cast<std::size_t>(s)], first[static_cast<std::size_t>(s) + 1]);
  }
}

}  // namespace

Letterbox::Letterbox(int windowW, int windowH)
    : windowW_(std::max(windowW, 1)), windowH_(std::max(windowH, 1)) {
  // A 1000 x 600 window compares 3000 with 2400, so height limits: the picture is 800 wide and
  // starts at x 100.
  if (static_cast<long long>(windowW_) * 3 > static_cast<long long>(windowH_) * 4) {
    h_ = windowH_;
    w_ = std::max(windowH_ * 4 / 3, 1);
  } else {
    w_ = windowW_;
    h_ = std::max(windowW_ * 3 / 4, 1);
  }
  x_ = (windowW_ - w_) / 2;
  y_ = (windowH_ - h_) / 2;
  BuildTables(w_, Framebuffer::kWidth, sourceColumn_, firstColumn_);
  BuildTables(h_, Framebuffer::kHeight, sourceRow_, firstRow_);
}

int Letterbox::ScreenX(int windowX) const {
  const int column = windowX - x_;
  if (column < 0) return -1;
  if (column >= w_) return Framebuffer::kWidth;
  return sourceColumn_[static_cast<std::size_t>(column)];
}

int Letterbox::ScreenY(int windowY) const {
  const int row = windowY - y_;
  if (row < 0) return -1;
  if (row >= h_) return Framebuffer::kHeight;
  return sourceRow_[static_cast<std::size_t>(row)];
}

}  // namespace quorix::platform
