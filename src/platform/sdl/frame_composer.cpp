/*
 * Paints a frame in two passes: the whole screen through a 16-entry colour table rebuilt on every
 * call, then the 16 by 16 cursor cell over it, clipped at the screen edges. The cursor pass reads
 * the colour indices from the screen again, because masks cannot be applied to finished pixels.
 */
#include "platform/sdl/frame_composer.h"

#include <array>

namespace quorix::platform {

void ComposeFrame(const Framebuffer& screen, const CursorOverlay* cursor, std::uint32_t* out,
                  int pitchPixels) {
  std::array<std::uint32_t, 16> argb{};
  for (int i = 0; i < 16; ++i) {
    Rgb rgb = EgaToRgb(static_cast<std::uint8_t>(screen.palette[i] & 0x3F));
    argb[i] = 0xFF000000u | (std::uint32_t{rgb.r} << 16) | (std::uint32_t{rgb.g} << 8) | rgb.b;
  }
  const std::uint8_t* source = screen.pages[0].data();
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    // The pitch counts pixels, not bytes, and may exceed the screen width.
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitchPixels;
    const std::uint8_t* sourceRow = source + static_cast<std::ptrdiff_t>(y) * Framebuffer::kWidth;
    for (int x = 0; x < Framebuffer::kWidth; ++x) row[x] = argb[sourceRow[x] & 15];
  }
  if (cursor == nullptr) return;
  const int left = cursor->x - cursor->shape.hotX;
  const int top = cursor->y - cursor->shape.hotY;
  for (int r = 0; r < 16; ++r) {
    const int y = top + r;
    if (y < 0 || y >= Framebuffer::kHeight) continue;
    for (int c = 0; c < 16; ++c) {
      const int x = left + c;
      if (x < 0 || x >= Framebuffer::kWidth) continue;
      const std::uint16_t bit = static_cast<std::uint16_t>(0x8000u >> c);
      std::uint8_t index = screen.Pixel(x, y) & 15;
      if ((cursor->shape.screenMask[r] & bit) == 0) index = 0;
      // With both mask bits set index 1 becomes 14; with only the cursor bit set the result is 15.
      if ((cursor->shape.cursorMask[r] & bit) != 0) index ^= 15;
      out[static_cast<std::ptrdiff_t>(y) * pitchPixels + x] = argb[index];
    }
  }
}

}  // namespace quorix::platform
