/*
 * Copies a region of page 0 into a tightly packed buffer, then combines the mouse cursor into the
 * copy, so the page itself stays without it. The cursor is clipped to the region, but the region
 * is not clipped to the screen: it must already lie within it.
 */
#include "platform/frame_composer.h"

#include <algorithm>
#include <cstring>

namespace quorix::platform {

void ComposeIndices(const Framebuffer& screen, const CursorOverlay* cursor, const PixelRect& region,
                    std::uint8_t* out) {
  const int width = region.x1 - region.x0;
  const std::uint8_t* page = screen.Page(0).data();
  for (int y = region.y0; y < region.y1; ++y) {
    std::memcpy(out + static_cast<std::ptrdiff_t>(y - region.y0) * width,
                page + static_cast<std::ptrdiff_t>(y) * Framebuffer::kWidth + region.x0,
                static_cast<std::size_t>(width));
  }
  for (int i = 0; i < width * (region.y1 - region.y0); ++i) out[i] &= 15;
  if (cursor == nullptr) return;
  const PixelRect area = cursor->Area();
  for (std::size_t r = 0; r < 16; ++r) {
    const int y = area.y0 + static_cast<int>(r);
    if (y < region.y0 || y >= region.y1) continue;
    for (int c = 0; c < 16; ++c) {
      const int x = area.x0 + c;
      if (x < region.x0 || x >= region.x1) continue;
      const auto bit = static_cast<std::uint16_t>(0x8000u >> c);
      std::uint8_t& index = out[static_cast<std::ptrdiff_t>(y - region.y0) * width + (x - region.x0)];
      // A clear screen bit gives 0, which a set cursor bit turns into 15; with both bits set the
      // pixel is inverted, 5 becoming 10.
      if ((cursor->shape.screenMask[r] & bit) == 0) index = 0;
      if ((cursor->shape.cursorMask[r] & bit) != 0) index ^= 15;
    }
  }
}

}  // namespace quorix::platform
