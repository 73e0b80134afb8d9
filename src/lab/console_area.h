#pragma once

#include "gui/graphics.h"

namespace quorix::lab {

// The console's text area on the drawn monitor: its width follows from the
// screen width, its height from the width and the mode's aspect ratio, so
// that the console looks alike on every screen (16 rows of 41 columns here).
inline gui::ViewPort ConsoleArea(const gui::Graphics& g) {
  int xAspect = 0, yAspect = 0;
  g.AspectRatio(xAspect, yAspect);
  const double unit = g.MaxX() / 24.0;
  const int u = static_cast<int>(unit + 0.5);
  const int v = static_cast<int>(static_cast<double>(xAspect) / yAspect * unit + 0.5);
  return gui::ViewPort{15, 35, 75 + 10 * u, 35 + 7 * v, true};
}

}  // namespace quorix::lab
