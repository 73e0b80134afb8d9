#pragma once

#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/platform.h"

namespace quorix::platform {

struct CursorOverlay {
  CursorShape shape;
  int x = 0;  // the hot spot, in screen pixels
  int y = 0;
};

// Turns page 0 into 0xAARRGGBB pixels through the live palette, with the
// mouse cursor (when given) combined into the colour indices as the old
// mouse driver did it on the adapter: AND with the screen mask, XOR with the
// cursor mask, each mask bit standing for all four colour planes.
void ComposeFrame(const Framebuffer& screen, const CursorOverlay* cursor, std::uint32_t* out,
                  int pitchPixels);

}  // namespace quorix::platform
