#pragma once

#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/platform.h"

namespace quorix::platform {

// The mouse as a polling program sees it, fed by a backend's pointer events.
// The program looks now and then (ReadMouse): a press is shown to at least one
// look even when its release came before that look (a quick click), so the
// release is held back until the press was seen. The pointer stays inside the
// range the program set; the position asked for is kept, so that a wider range
// lets the pointer back to where the host pointer is.
class PointerLatch {
 public:
  static constexpr std::uint8_t kLeft = 1;
  static constexpr std::uint8_t kRight = 2;

  // The host pointer, in screen pixels (outside the screen is fine).
  void MoveTo(int x, int y);
  // The bounds in any order; clamped to the screen.
  void SetRange(int minX, int maxX, int minY, int maxY);
  // A press by touch marks the pointer a finger until a press of a mouse.
  void Press(std::uint8_t bit, bool touch = false);
  void Release(std::uint8_t bit);
  // The host lost the pointer (focus gone): a release may never come, no button may stick.
  void ReleaseAll();
  // The wheel turned by notches (+ away from the user); the next look sees them.
  void Turn(int notches);

  // One look of the program: what it sees now. Afterwards a held-back release
  // takes effect and is news for the next wait. A closed program sees no button down.
  MouseState Look(bool closed);

  // Whether anything changed since the last look or the end of the last wait.
  bool Changed() const { return changed_; }
  void WaitEnded() { changed_ = false; }

  // The position and buttons now (for drawing the cursor); not a look.
  const MouseState& Now() const { return mouse_; }

 private:
  void Place();

  MouseState mouse_{Framebuffer::kWidth / 2, Framebuffer::kHeight / 2, 0};
  int askedX_ = Framebuffer::kWidth / 2, askedY_ = Framebuffer::kHeight / 2;
  int minX_ = 0, maxX_ = Framebuffer::kWidth - 1, minY_ = 0, maxY_ = Framebuffer::kHeight - 1;
  std::uint8_t unseenPress_ = 0;
  std::uint8_t deferredRelease_ = 0;
  int wheel_ = 0;
  bool changed_ = false;
};

}  // namespace quorix::platform
