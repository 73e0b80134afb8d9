#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorix::platform {

// The 640 x 350, 16-colour screen as the program draws it: two pages of
// colour indices and a live palette of EGA register values (6 bits rgbRGB).
// Page 0 is what the user sees; page 1 is the hidden page for grabbing icons.
// A palette change recolours what is already shown, as on the old adapter.
struct Framebuffer {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  static constexpr int kPages = 2;

  Framebuffer();

  std::array<std::vector<std::uint8_t>, kPages> pages;  // kWidth * kHeight each
  std::array<std::uint8_t, 16> palette{};

  // Bumped by every change to page 0 or to the palette, so that a backend can
  // present only when something changed.
  std::uint64_t version = 0;

  std::uint8_t Pixel(int x, int y, int page = 0) const {
    return pages[page][static_cast<std::size_t>(y) * kWidth + x];
  }
};

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The colour an EGA palette register value shows: primary bits 0..2 (blue,
// green, red) give 2/3 intensity, secondary bits 3..5 add 1/3.
Rgb EgaToRgb(std::uint8_t egaValue);

}  // namespace quorix::platform
