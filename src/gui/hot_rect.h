#pragma once

namespace quorix::gui {

class Mouse;

// The least a place that answers a click or a tap covers: 24 x 24 CSS pixels
// where the page is at its smallest usual size (1000 x 700, the screen at
// about 1.19 CSS pixels a column and 1.64 a row). A small drawn mark answers
// in an area this large around it, as far as its neighbours leave room.
inline constexpr int kMinTargetWidth = 21;
inline constexpr int kMinTargetHeight = 15;

// A plain clickable rectangle around a centre. For an odd width or height the
// extra pixel lies right of or below the centre.
struct HotRect {
  constexpr HotRect() = default;
  constexpr HotRect(int centreX, int centreY, int width, int height)
      : x(centreX),
        y(centreY),
        w(width),
        h(height),
        x1(centreX - width / 2),
        y1(centreY - height / 2),
        x2(centreX + width / 2 + width % 2),
        y2(centreY + height / 2 + height % 2) {}

  void Init(int newX, int newY, int newW, int newH);
  // The mouse is present and the pointer (read now) is inside.
  bool MouseOnHotRect(Mouse& mouse) const;
  bool Contains(int px, int py) const { return x1 <= px && px <= x2 && y1 <= py && py <= y2; }

  int x = 0, y = 0, w = 0, h = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

}  // namespace quorix::gui
