#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame_composer.h"
#include "platform/framebuffer.h"

namespace quorix::platform {

// What a backend last put on its display (page 0, palette, cursor), kept so
// that a blinking text cursor or a moved pointer repaints only its few pixels.
class ShownFrame {
 public:
  ShownFrame();

  // Whether the screen or the cursor differs from what was shown last.
  bool Outdated(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) const;
  // Whether the next picture must be painted whole: nothing shown yet, no
  // screen, or a new palette (which recolours every pixel).
  bool NeedsWhole(const Framebuffer* screen) const;
  // The area to repaint now (the whole screen when `whole`; empty when
  // nothing changed); from then on it counts as shown.
  PixelRect Take(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor, bool whole);

 private:
  PixelRect ChangedArea(const Framebuffer& screen) const;

  bool shownOnce_ = false;
  std::uint64_t shownVersion_ = 0;
  std::array<std::uint8_t, 16> shownPalette_{};
  std::optional<CursorOverlay> shownCursor_;
  std::vector<std::uint8_t> shownPage_;
};

}  // namespace quorix::platform
