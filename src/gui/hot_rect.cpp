#include "gui/hot_rect.h"

#include "gui/mouse.h"

namespace quorix::gui {

void HotRect::Init(int newX, int newY, int newW, int newH) {
  x = newX;
  y = newY;
  w = newW;
  h = newH;
  x1 = x - w / 2;
  y1 = y - h / 2;
  x2 = x + w / 2 + w % 2;
  y2 = y + h / 2 + h % 2;
}

bool HotRect::MouseOnHotRect(Mouse& mouse) const { return mouse.MouseInRect(x1, y1, x2, y2); }

}  // namespace quorix::gui
