#pragma once

#include <array>
#include <string>
#include <vector>

#include "gui/graphics.h"

namespace quorix::shell {
class Shell;
}

namespace quorix::monkey {

// Where the things a user clicks sit on the screen right now, read from the
// shell before each step is chosen.
struct Places {
  struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  struct Window {
    bool visible = false;
    Box closeBox, up, down, track;
  };

  std::array<Box, 6> titles;                // the menu bar, in bar order
  std::array<std::vector<Box>, 6> items;    // each menu's items
  std::array<gui::Point, 5> floppies;       // the icons' centres
  std::array<gui::Point, 5> floppyCorners;  // the write-protection corners
  std::array<gui::Point, 5> floppyHomes;
  gui::Point virusPicture{};
  gui::Point insertedPlace{};
  Box computer;
  std::array<Box, 15> listLines;  // where the selection list shows its lines
  Window help, info;
  int insertedFloppy = 0;      // 0: drive A: is empty
  std::string runningProgram;  // the base name of the program main memory runs; empty for none
};

Places ReadPlaces(shell::Shell& shell);

}  // namespace quorix::monkey
