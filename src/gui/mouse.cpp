/*
 * Holds the latest mouse reading and answers position and button questions from it. Each question
 * calls ReadMouse first, so asking also replaces the stored position and buttons for later readers
 * of them. Cursor visibility is remembered in a flag, which keeps repeated calls away from the
 * platform, and the two movement ranges are stored because the platform takes them together.
 */
#include "gui/mouse.h"

#include <utility>

namespace quorix::gui {

void Mouse::InitMouse() {
  // A reset leaves the driver's cursor hidden.
  platform_.ShowMouseCursor(false);
  cursorVisible_ = false;
  x_ = y_ = 0;
  buttons_ = 0;
}

// A flag, not a count: two HideMouse calls are undone by one ShowMouse.
void Mouse::HideMouse() {
  if (!cursorVisible_) return;
  platform_.ShowMouseCursor(false);
  cursorVisible_ = false;
}

void Mouse::ShowMouse() {
  if (cursorVisible_) return;
  platform_.ShowMouseCursor(true);
  cursorVisible_ = true;
}

void Mouse::ReadMouse() {
  const platform::MouseState state = platform_.ReadMouse();
  x_ = state.x;
  y_ = state.y;
  buttons_ = state.buttons;
  touch_ = state.touch;
  // Added up, not replaced, so a turn that arrives during NoButton or MouseInRect is not lost.
  wheel_ += state.wheel;
}

bool Mouse::MouseInRect(int x1, int y1, int x2, int y2) {
  ReadMouse();
  return x1 <= x_ && x_ <= x2 && y1 <= y_ && y_ <= y2;
}

bool Mouse::NoButton() {
  ReadMouse();
  return buttons_ == 0;
}

// Exact match: with both buttons down buttons_ is 3, and neither this nor RightButton is true.
bool Mouse::LeftButton() {
  ReadMouse();
  return buttons_ == 1;
}

bool Mouse::RightButton() {
  ReadMouse();
  return buttons_ == 2;
}

bool Mouse::ClickInRect(int x1, int y1, int x2, int y2, std::uint8_t button) {
  // MouseInRect must come first, as it takes the reading whose buttons_ is then compared.
  return MouseInRect(x1, y1, x2, y2) && buttons_ == button;
}

void Mouse::SetMouseRangeX(int min, int max) {
  if (min > max) std::swap(min, max);
  rangeMinX_ = min;
  rangeMaxX_ = max;
  platform_.SetMouseRange(rangeMinX_, rangeMaxX_, rangeMinY_, rangeMaxY_);
}

void Mouse::SetMouseRangeY(int min, int max) {
  if (min > max) std::swap(min, max);
  rangeMinY_ = min;
  rangeMaxY_ = max;
  platform_.SetMouseRange(rangeMinX_, rangeMaxX_, rangeMinY_, rangeMaxY_);
}

void Mouse::SetMouseLimits(int maxX, int maxY) {
  SetMouseRangeX(0, maxX);
  SetMouseRangeY(0, maxY);
}

void Mouse::SetMouseCursor(const platform::CursorShape& shape) {
  shape_ = shape;
  platform_.SetMouseCursor(shape);
}

const platform::CursorShape ArrowCursor{{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,  //
                                         0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F},
                                        {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,  //
                                         0x7F80, 0x7FC0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180},
                                        0,
                                        0};

const platform::CursorShape HourglassCursor{
    {0x0000, 0x0000, 0x0000, 0x0000, 0x8001, 0xC003, 0xE007, 0xF00F,  //
     0xE007, 0xC003, 0x8001, 0x0000, 0x0000, 0x0000, 0x0000, 0xFFFF},
    {0x0000, 0x7FFE, 0x6006, 0x300C, 0x1818, 0x0FF0, 0x07E0, 0x03C0,  //
     0x0660, 0x0D30, 0x1818, 0x310C, 0x63C6, 0x7FFE, 0x0000, 0x0000},
    7,
    7};

}  // namespace quorix::gui
