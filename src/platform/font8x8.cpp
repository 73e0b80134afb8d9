/*
 * Builds the table of 256 glyphs at compile time and hands out a reference to it.
 */
#include "platform/font8x8.h"

namespace quorix::platform {
namespace {

constexpr std::array<Glyph, 256> kFont8x8 = {{
#include "platform/font8x8_cp437.inc"
}};

}  // namespace

const std::array<Glyph, 256>& Font8x8() { return kFont8x8; }

}  // namespace quorix::platform
