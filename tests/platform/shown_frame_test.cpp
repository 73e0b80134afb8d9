/*
 * Checks which part of the screen must be painted again. Outdated and NeedsWhole only ask, while
 * Take returns the rectangle to repaint and makes the given picture and cursor the shown ones.
 * Each expectation therefore rests on the Take calls before it in the same test, and their order
 * matters.
 */
#include "platform/shown_frame.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

// Marks the change even if the pixel already had this colour, which the repeated drawing in the
// first test relies on.
void SetPixel(Framebuffer& screen, int x, int y, std::uint8_t colour) {
  screen.PageToDraw(0)[Framebuffer::IndexOf(x, y)] = colour;
  screen.MarkChanged();
}

CursorOverlay ArrowAt(int x, int y) {
  CursorOverlay cursor;
  // A single bit of the mask is set, yet the rectangles below cover 16 x 16 pixels: the whole
  // cursor cell counts, not its lit pixels.
  cursor.shape.cursorMask[0] = 0x8000;
  cursor.x = x;
  cursor.y = y;
  return cursor;
}

void ExpectRect(const PixelRect& r, int x0, int y0, int x1, int y1) {
  EXPECT_EQ(r.x0, x0);
  EXPECT_EQ(r.y0, y0);
  EXPECT_EQ(r.x1, x1);
  EXPECT_EQ(r.y1, y1);
}

TEST(ShownFrame, TheFirstPictureIsWholeAndThenOnlyChangesRepaint) {
  Framebuffer screen;
  ShownFrame shown;
  EXPECT_TRUE(shown.Outdated(&screen, std::nullopt));
  EXPECT_TRUE(shown.NeedsWhole(&screen));
  ExpectRect(shown.Take(&screen, std::nullopt, false), 0, 0, Framebuffer::kWidth, Framebuffer::kHeight);
  EXPECT_FALSE(shown.Outdated(&screen, std::nullopt));
  EXPECT_FALSE(shown.NeedsWhole(&screen));

  SetPixel(screen, 10, 20, 4);
  SetPixel(screen, 30, 22, 5);
  EXPECT_TRUE(shown.Outdated(&screen, std::nullopt));
  // One rectangle spans both pixels, and its far edges lie one past the last pixel: x 10 to 30
  // gives 10 and 31, y 20 to 22 gives 20 and 23.
  ExpectRect(shown.Take(&screen, std::nullopt, false), 10, 20, 31, 23);
  EXPECT_TRUE(shown.Take(&screen, std::nullopt, false).Empty());

  // A drawing that puts back what is shown bumps the version but repaints nothing.
  SetPixel(screen, 30, 22, 5);
  EXPECT_TRUE(shown.Outdated(&screen, std::nullopt));
  EXPECT_TRUE(shown.Take(&screen, std::nullopt, false).Empty());
  EXPECT_FALSE(shown.Outdated(&screen, std::nullopt));
}

TEST(ShownFrame, AMovedCursorRepaintsWhereItWasAndWhereItIs) {
  Framebuffer screen;
  ShownFrame shown;
  shown.Take(&screen, ArrowAt(100, 100), false);
  EXPECT_FALSE(shown.Outdated(&screen, ArrowAt(100, 100)));
  EXPECT_TRUE(shown.Outdated(&screen, ArrowAt(101, 100)));
  // The old cell covers x 100-116, y 100-116 and the new one x 120-136, y 90-106; together they
  // give 100, 90, 136, 116.
  ExpectRect(shown.Take(&screen, ArrowAt(120, 90), false), 100, 90, 136, 116);
  // Hidden: only where it was; near the edge the area is cut to the screen.
  ExpectRect(shown.Take(&screen, std::nullopt, false), 120, 90, 136, 106);
  // Uncut, the cell would end at 646, 361, beyond the 640 x 350 screen.
  ExpectRect(shown.Take(&screen, ArrowAt(630, 345), false), 630, 345, Framebuffer::kWidth,
             Framebuffer::kHeight);
}

TEST(ShownFrame, ANewPaletteOrAForcedRedrawRepaintsEverything) {
  Framebuffer screen;
  ShownFrame shown;
  shown.Take(&screen, std::nullopt, false);
  // No MarkChanged here: a new palette must be noticed without it.
  screen.palette[3] = 0x3F;
  EXPECT_TRUE(shown.Outdated(&screen, std::nullopt));
  EXPECT_TRUE(shown.NeedsWhole(&screen));
  ExpectRect(shown.Take(&screen, std::nullopt, false), 0, 0, Framebuffer::kWidth, Framebuffer::kHeight);
  ExpectRect(shown.Take(&screen, std::nullopt, true), 0, 0, Framebuffer::kWidth, Framebuffer::kHeight);
  EXPECT_TRUE(shown.NeedsWhole(nullptr));
}

}  // namespace
}  // namespace quorix::platform
