#pragma once

#include "platform/framebuffer.h"

namespace quorix::gui {

class Graphics;

// A rectangle of the screen in inclusive screen coordinates; the base of every
// window. Drawing inside a window goes through its clipped viewport.
class ViewRect {
 public:
  constexpr ViewRect() = default;
  constexpr ViewRect(int left, int top, int right, int bottom) : x1(left), y1(top), x2(right), y2(bottom) {}

  void Activate(Graphics& graphics) const;  // viewport on the rectangle, clipping on
  // A solid bar over the whole rectangle; the previously active viewport is kept.
  void Fill(Graphics& graphics, int colour) const;
  constexpr bool Contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The whole screen; every window operation makes it the active viewport again
// before it returns.
inline constexpr ViewRect ScreenViewport{0, 0, platform::Framebuffer::kWidth - 1,
                                         platform::Framebuffer::kHeight - 1};

}  // namespace quorix::gui
