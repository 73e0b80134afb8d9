#pragma once

#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/platform.h"

namespace quorix::platform {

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
