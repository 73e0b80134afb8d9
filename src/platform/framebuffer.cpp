#include "platform/framebuffer.h"

namespace quorix::platform {

Framebuffer::Framebuffer() {
  for (auto& page : pages) page.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
}

Rgb EgaToRgb(std::uint8_t v) {
  auto level = [v](int primaryBit, int secondaryBit) {
    int l = ((v >> primaryBit) & 1) * 0xAA + ((v >> secondaryBit) & 1) * 0x55;
    return static_cast<std::uint8_t>(l);
  };
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

}  // namespace quorix::platform
