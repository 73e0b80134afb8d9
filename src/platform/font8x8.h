#pragma once

#include <array>
#include <cstdint>

namespace quorix::platform {

// The adapter's 8 x 8 font of code page 437: per character 8 rows, top row
// first, the leftmost pixel in bit 7. The screen draws its text with it, and
// the window its notes beside the screen.
using Glyph = std::array<std::uint8_t, 8>;
const std::array<Glyph, 256>& Font8x8();

}  // namespace quorix::platform
