#pragma once

#include <cstdint>
#include <utility>

#include "platform/framebuffer.h"
#include "platform/platform.h"

namespace quorix::gui {

// The mouse as the program polls it: there are no mouse events, only the
// position and buttons of the last read. Showing and hiding are counted by
// one flag, so they may be called freely around drawing.
class Mouse {
 public:
  explicit Mouse(platform::Platform& platform) : platform_(platform) {}

  void InitMouse();
  void HideMouse();
  void ShowMouse();
  bool CursorVisible() const { return cursorVisible_; }

  void ReadMouse();

  bool MouseInRect(int x1, int y1, int x2, int y2);
  bool NoButton();
  bool LeftButton();   // exactly the left button
  bool RightButton();  // exactly the right button
  bool ClickInRect(int x1, int y1, int x2, int y2, std::uint8_t button);

  void SetMouseRangeX(int min, int max);
  void SetMouseRangeY(int min, int max);
  void SetMouseLimits(int maxX, int maxY);
  void SetMouseCursor(const platform::CursorShape& shape);
  const platform::CursorShape& MouseCursor() const { return shape_; }  // the shape last selected

  // Wheel notches read and not yet taken (+ away from the user); reads add up.
  bool WheelTurned() const { return wheel_ != 0; }
  int TakeWheel() { return std::exchange(wheel_, 0); }

  // The last read values, without reading again.
  int LastX() const { return x_; }
  int LastY() const { return y_; }
  std::uint8_t LastButtons() const { return buttons_; }
  // The last press came by touch: a tap is what a click is to a mouse.
  bool Touch() const { return touch_; }

 private:
  platform::Platform& platform_;
  int x_ = 0, y_ = 0;
  std::uint8_t buttons_ = 0;
  bool touch_ = false;
  int wheel_ = 0;
  bool cursorVisible_ = false;
  int rangeMinX_ = 0, rangeMaxX_ = platform::Framebuffer::kWidth - 1;
  int rangeMinY_ = 0, rangeMaxY_ = platform::Framebuffer::kHeight - 1;
  platform::CursorShape shape_{};
};

extern const platform::CursorShape ArrowCursor;
extern const platform::CursorShape HourglassCursor;

}  // namespace quorix::gui
