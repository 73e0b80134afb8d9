#pragma once

#include <algorithm>

#include "platform/framebuffer.h"

namespace quorix::platform {

// Where the screen shows inside a window: the 350 lines were stretched to a
// 4:3 tube, so the picture keeps 4:3 and the rest of the window stays black.
struct Letterbox {
  int x = 0, y = 0, w = 1, h = 1;

  static Letterbox Fit(int windowW, int windowH) {
    Letterbox box;
    windowW = std::max(windowW, 1);
    windowH = std::max(windowH, 1);
    if (static_cast<long>(windowW) * 3 > static_cast<long>(windowH) * 4) {
      box.h = windowH;
      box.w = std::max(windowH * 4 / 3, 1);
    } else {
      box.w = windowW;
      box.h = std::max(windowW * 3 / 4, 1);
    }
    box.x = (windowW - box.w) / 2;
    box.y = (windowH - box.h) / 2;
    return box;
  }

  // The screen pixel under a window position; outside the picture the value
  // lies outside 0..639 / 0..349 and the caller clamps it.
  int ScreenX(int windowX) const { return FloorDiv((windowX - x) * Framebuffer::kWidth, w); }
  int ScreenY(int windowY) const { return FloorDiv((windowY - y) * Framebuffer::kHeight, h); }

 private:
  static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

}  // namespace quorix::platform
