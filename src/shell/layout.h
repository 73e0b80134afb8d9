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
inline constexpr std::array<std::uint8_t, 16> kPalette{1, 0, 7, 8, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 4, 15};

}  // namespace quorix::shell::layout
