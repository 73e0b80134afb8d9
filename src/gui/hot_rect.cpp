/*
 * Rebuilds the rectangle through its constructor, so edges always follow centre and size, and
 * hit-tests the pointer.
 */
#include "gui/hot_rect.h"

#include "gui/mouse.h"

namespace quorix::gui {

void HotRect::Init(int newX, int newY, int newW, int newH) { *this = HotRect(newX, newY, newW, newH); }

bool HotRect::MouseOnHotRect(Mouse& mouse) const { return mouse.MouseInRect(x1, y1, x2, y2); }

}  // namespace quorix::gui
