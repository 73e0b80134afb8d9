#pragma once

#include "platform/framebuffer.h"

namespace quorix::gui {

class Graphics;

// A rectangle of the screen in inclusive screen coordinates; the base of every
// window. Drawing inside a window goes through its clipped viewport.
class ViewRect {
 public:
  constexpr ViewRect() = default;
  constexpr ViewRect(int x1, int y1, int x2, int y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}

  void Init(int newX1, int newY1, int newX2, int newY2);
  void Activate(Graphics& graphics) const;  // viewport on the rectangle, clipping on
  // A solid bar over the whole rectangle; the previously active viewport is kept.
  void Fill(Graphics& graphics, int colour) const;
  void Done(Graphics& graphics) const;  // fills the rectangle with the background colour 0
  constexpr bool Contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The whole screen; every window operation makes it the active viewport again
// before it returns.
inline constexpr ViewRect ScreenViewport{0, 0, platform::Framebuffer::kWidth - 1,
                                         platform::Framebuffer::kHeight - 1};

}  // namespace quorix::gui
