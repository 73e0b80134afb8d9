#pragma once

#include <array>
#include <cstdint>

namespace quorix::gui {

// The small bitmap font of the labels on desktop icons. A character cell is
// seven rows: one free row on top, five rows from the cap line down to the
// baseline, one row for descenders. Glyphs have their own widths; one free
// column separates neighbours.
struct SmallGlyph {
  int width = 0;
  std::array<std::uint8_t, 7> rows{};  // leftmost pixel in bit 7
};

inline constexpr int kSmallCellHeight = 7;
inline constexpr int kSmallBaselineRow = 5;  // the bottom row of a capital

// The glyph of a byte; characters the font lacks show as a small box.
const SmallGlyph& SmallFontGlyph(unsigned char code);

}  // namespace quorix::gui
