/*
 * Keeps the mouse state between pointer events and the program's looks at it. Events change mouse_
 * and set changed_; Look returns a copy, uses up the wheel notches and applies the releases that
 * Release had to hold back.
 */
#include "platform/pointer_latch.h"

#include <algorithm>

namespace quorix::platform {

void PointerLatch::MoveTo(int x, int y) {
  askedX_ = x;
  askedY_ = y;
  Place();
}

void PointerLatch::SetRange(int minX, int maxX, int minY, int maxY) {
  // Sorting before clamping keeps min at or below max, which std::clamp in Place relies on: 700
  // and 10 become 10 to 639.
  minX_ = std::clamp(std::min(minX, maxX), 0, Framebuffer::kWidth - 1);
  maxX_ = std::clamp(std::max(minX, maxX), 0, Framebuffer::kWidth - 1);
  minY_ = std::clamp(std::min(minY, maxY), 0, Framebuffer::kHeight - 1);
  maxY_ = std::clamp(std::max(minY, maxY), 0, Framebuffer::kHeight - 1);
  Place();
}

void PointerLatch::Place() {
  const int x = std::clamp(askedX_, minX_, maxX_);
  const int y = std::clamp(askedY_, minY_, maxY_);
  if (x == mouse_.x && y == mouse_.y) return;
  mouse_.x = x;
  mouse_.y = y;
  changed_ = true;
}

void PointerLatch::Press(std::uint8_t bit, bool touch) {
  if (bit == 0) return;
  mouse_.touch = touch;
  mouse_.buttons |= bit;
  unseenPress_ |= bit;
  // Pressed again before the look: the older release must not lift a button that is now down.
  deferredRelease_ &= static_cast<std::uint8_t>(~bit);
  changed_ = true;
}

void PointerLatch::Release(std::uint8_t bit) {
  if ((mouse_.buttons & bit) == 0) return;
  if ((unseenPress_ & bit) != 0) {
    // Press and release before one look: that look still returns the button down, the next one
    // returns it up.
    deferredRelease_ |= bit;
  } else {
    mouse_.buttons &= static_cast<std::uint8_t>(~bit);
  }
  changed_ = true;
}

void PointerLatch::ReleaseAll() {
  Release(kLeft);
  Release(kRight);
}

void PointerLatch::Turn(int notches) {
  if (notches == 0) return;
  wheel_ += notches;
  changed_ = true;
}

MouseState PointerLatch::Look(bool closed) {
  MouseState seen = mouse_;
  seen.wheel = closed ? 0 : wheel_;
  wheel_ = 0;
  if (closed) seen.buttons = 0;
  unseenPress_ = 0;
  if (deferredRelease_ != 0) {
    mouse_.buttons &= static_cast<std::uint8_t>(~deferredRelease_);
    deferredRelease_ = 0;
    changed_ = true;  // the release is news for the next wait
  } else {
    changed_ = false;
  }
  return seen;
}

}  // namespace quorix::platform
