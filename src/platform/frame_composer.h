#pragma once

#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/platform.h"

namespace quorix::platform {

// A rectangle of screen pixels, x1/y1 exclusive; empty when x1 <= x0 or y1 <= y0.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect Union(const PixelRect& other) const;
  PixelRect ClippedToScreen() const;
};

struct CursorOverlay {
  CursorShape shape;
  int x = 0;  // the pointer, in screen pixels; the hot spot sits on it
  int y = 0;

  PixelRect Area() const {
    return {x - shape.hotX, y - shape.hotY, x - shape.hotX + 16, y - shape.hotY + 16};
  }
};

// The colour indices of a region of page 0 as the user sees them, with the
// mouse cursor (when given) combined in as the old mouse driver did it on the
// adapter: AND with the screen mask, XOR with the cursor mask, each mask bit
// standing for all four colour planes. `out` holds region width x height.
void ComposeIndices(const Framebuffer& screen, const CursorOverlay* cursor, const PixelRect& region,
                    std::uint8_t* out);

}  // namespace quorix::platform
