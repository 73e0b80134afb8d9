#pragma once

namespace quorix::gui {

class Mouse;

// A plain clickable rectangle around a centre. For an odd width or height the
// extra pixel lies right of or below the centre.
struct HotRect {
  HotRect() = default;
  HotRect(int centreX, int centreY, int width, int height) { Init(centreX, centreY, width, height); }

  void Init(int newX, int newY, int newW, int newH);
  // The mouse is present and the pointer (read now) is inside.
  bool MouseOnHotRect(Mouse& mouse) const;
  bool Contains(int px, int py) const { return x1 <= px && px <= x2 && y1 <= py && py <= y2; }

  int x = 0, y = 0, w = 0, h = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

}  // namespace quorix::gui
