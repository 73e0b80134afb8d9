#pragma once

#include <array>
#include <cstdint>

#include "gui/graphics.h"
#include "gui/hot_rect.h"

// Where the desktop's parts sit on the screen and the colours they show, for
// the drawing, the mouse and the scripts alike.
namespace quorix::shell::layout {

inline constexpr int kMenuBarBottom = 11;

// The computer case: its front face, the hard disk's symbol, the line between
// the hard disk and the floppy drive, the drive's slot and the two lights.
inline constexpr gui::ViewPort kCaseFront{400, 114, 541, 162, true};
inline constexpr gui::Point kHardDiskCentre{435, 134};
inline constexpr int kDriveDivider = 470;
inline constexpr gui::ViewPort kFloppySlot{489, 126, 531, 128, true};
inline constexpr gui::ViewPort kLightC{406, 118, 412, 124, true};
inline constexpr gui::ViewPort kLightA{476, 118, 482, 124, true};
// A floppy let go of over this box goes into drive A:.
inline constexpr gui::HotRect kComputerBox{478, 133, 156, 58};

// The icons' centres: the virus picture's, each floppy's at home (1 to 5,
// top down) and the floppy's in drive A:.
inline constexpr gui::Point kVirusHome{489, 40};
inline constexpr gui::Point FloppyHome(int number) { return {589, 40 * number}; }
inline constexpr gui::Point kInsertedPlace{510, 142};
inline constexpr int kFloppyW = 40;  // a floppy icon is 41 x 33 pixels
inline constexpr int kFloppyH = 32;

// How far the pointer may go while it drags a floppy: from this far right of
// the console's text area to the right and bottom edges given here.
inline constexpr int kFloppyDragPastConsole = 21;
inline constexpr int kFloppyDragRight = 618;
inline constexpr int kFloppyDragTop = 28;
inline constexpr int kFloppyDragBottom = 332;
// While the virus picture is dragged, its left edge stays right of this column.
inline constexpr int kVirusDragLeft = 435;

// The palette of the desktop, as EGA register values.
inline constexpr std::array<std::uint8_t, 16> kPalette{1, 0, 7, 8, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 4, 15};
// The entry that holds red: an infected hard disk, a virus in memory.
inline constexpr int kRed = 14;
// Message boxes: black text on light grey.
inline constexpr int kBoxText = 1;
inline constexpr int kBoxBack = 2;

// Each floppy has two entries of its own, its body and its notch (a 3.5-inch
// disk's window), so that a change of its state recolours the icon wherever
// it lies without drawing it again.
inline constexpr int FloppyBodyEntry(int number) { return 3 + number; }
inline constexpr int FloppyNotchEntry(int number) { return 8 + number; }
// The EGA values those entries take: the body grey, or red when infected;
// a hole blue as the desktop, or black while the floppy is in the drive.
inline constexpr int kEgaGrey = 7;
inline constexpr int kEgaRed = 4;
inline constexpr int kEgaBlue = 1;
inline constexpr int kEgaBlack = 0;

}  // namespace quorix::shell::layout
