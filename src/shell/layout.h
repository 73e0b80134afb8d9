#pragma once

#include <array>
#include <cstdint>

#include "gui/graphics.h"

namespace quorix::shell::layout {

// Fixed places on the 640 x 350 screen.
inline constexpr int kMenuBarBottom = 11;
inline constexpr gui::ViewPort kCaseFront{400, 114, 541, 162, true};
inline constexpr gui::Point kHardDiskCentre{435, 134};
inline constexpr gui::ViewPort kLightC{406, 118, 412, 124, true};
inline constexpr gui::ViewPort kLightA{476, 118, 482, 124, true};

// The palette of the desktop, as EGA register values.
inline constexpr std::array<std::uint8_t, 16> kPalette{1, 0, 7, 8, 7, 7, 7, 7,
                                                       7, 7, 7, 7, 7, 7, 4, 15};

// The console's text area: its width follows from the screen width, its
// height from the width and the mode's aspect ratio, so that the console
// looks alike on every screen (16 rows of 41 columns here).
inline gui::ViewPort ConsoleArea(const gui::Graphics& g) {
  int xAspect = 0, yAspect = 0;
  g.AspectRatio(xAspect, yAspect);
  const double unit = g.MaxX() / 24.0;
  const int u = static_cast<int>(unit + 0.5);
  const int v = static_cast<int>(static_cast<double>(xAspect) / yAspect * unit + 0.5);
  return gui::ViewPort{15, 35, 75 + 10 * u, 35 + 7 * v, true};
}

}  // namespace quorix::shell::layout
