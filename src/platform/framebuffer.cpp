/*
 * Keeps the screen's pages and version, and turns palette registers into RGB. Copying has deferred
 * drawing put on first, so that the copied pages and version belong together.
 */
#include "platform/framebuffer.h"

#include <algorithm>
#include <utility>

namespace quorix::platform {

PixelRect PixelRect::Union(const PixelRect& other) const {
  // An empty operand is left out, or its corners would stretch the result.
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

// A rectangle wholly off the screen comes out with x1 <= x0 or y1 <= y0, which Empty reports.
PixelRect PixelRect::ClippedToScreen() const {
  return {std::max(x0, 0), std::max(y0, 0), std::min(x1, Framebuffer::kWidth),
          std::min(y1, Framebuffer::kHeight)};
}

Framebuffer::Framebuffer() {
  for (auto& page : pages_) page.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
}

Framebuffer::Framebuffer(const Framebuffer& other) : palette(other.palette) {
  other.BringUpToDate();
  pages_ = other.pages_;
  version_ = other.version_;
}

Framebuffer& Framebuffer::operator=(const Framebuffer& other) {
  if (this == &other) return *this;
  // Without this, drawing this screen still defers would later land on the copied pixels.
  BringUpToDate();
  other.BringUpToDate();
  palette = other.palette;
  pages_ = other.pages_;
  version_ = other.version_;
  return *this;
}

// Forgotten before it draws, so that its own drawing meets no deferred drawing.
void Framebuffer::DrawDeferred() const { std::exchange(deferred_, nullptr)->DrawNow(); }

Rgb EgaToRgb(std::uint8_t v) {
  auto level = [v](int primaryBit, int secondaryBit) {
    int l = ((v >> primaryBit) & 1) * 0xAA + ((v >> secondaryBit) & 1) * 0x55;
    return static_cast<std::uint8_t>(l);
  };
  // For example 0x14 has bits 2 and 4 set: red 0xAA, green 0x55, blue 0, a brown.
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

std::array<Rgb, 16> PaletteColours(const Framebuffer& screen) {
  std::array<Rgb, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = EgaToRgb(static_cast<std::uint8_t>(screen.palette[i] & 0x3F));
  return colours;
}

}  // namespace quorix::platform
