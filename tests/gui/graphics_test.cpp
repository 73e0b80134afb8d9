/*
 * Tests the drawing layer by drawing through a Graphics and reading the resulting pixels straight
 * from the Framebuffer beneath it. The fixture gives each test a new screen and Graphics, with
 * helpers that collect the pixels of a colour, find the bounding box of the ink or lay down a
 * striped background. Graphics calls take viewport coordinates, whereas the helpers take screen
 * coordinates, so expected positions have the viewport's origin added. Tables that need a blank
 * page write zeros through PageToDraw before each case; this leaves the viewport, colours and
 * styles set earlier in force.
 */
#include "gui/graphics.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "platform/framebuffer.h"

namespace quorix::gui {
namespace {

constexpr int kScreenW = platform::Framebuffer::kWidth;
constexpr int kScreenH = platform::Framebuffer::kHeight;

class GraphicsTest : public ::testing::Test {
 protected:
  int At(int x, int y, int page = 0) const { return screen.Pixel(x, y, page); }

  // The screen pixels of a colour in a rectangle, as (x, y) pairs.
  std::set<std::pair<int, int>> PixelsOf(int colour, int x1 = 0, int y1 = 0, int x2 = kScreenW - 1,
                                         int y2 = kScreenH - 1) const {
    std::set<std::pair<int, int>> found;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (At(x, y) == colour) found.insert({x, y});
      }
    }
    return found;
  }

  // Bounding box of every pixel that is not colour 0: x1, y1, x2, y2.
  std::tuple<int, int, int, int> InkBox() const {
    // A screen without ink returns these starting values, the inverted box (kScreenW, kScreenH,
    // -1, -1), which matches no expected box. Colour 0 counts as background, so callers need a
    // page cleared to 0 first.
    int x1 = kScreenW, y1 = kScreenH, x2 = -1, y2 = -1;
    for (int y = 0; y < kScreenH; ++y) {
      for (int x = 0; x < kScreenW; ++x) {
        if (At(x, y) == 0) continue;
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
      }
    }
    return {x1, y1, x2, y2};
  }

  // A background of all 16 colours, so that XOR and clipping faults show.
  void Stripes() {
    // Written straight into page 0, so the viewport and the write mode have no say. The colour is
    // (x + y) & 15, hence neighbours differ in both directions and a shift by one pixel shows.
    for (int y = 0; y < kScreenH; ++y) {
      for (int x = 0; x < kScreenW; ++x)
        screen.PageToDraw(0)[platform::Framebuffer::IndexOf(x, y)] = static_cast<std::uint8_t>((x + y) & 15);
    }
  }

  // Declared before graphics, which is built from it: members are constructed in the order of
  // declaration.
  platform::Framebuffer screen;
  Graphics graphics{screen};
};

TEST_F(GraphicsTest, ViewportCoordinatesAreRelativeAndClipped) {
  graphics.SetViewPort(100, 50, 199, 99, true);
  graphics.SetColor(7);
  // With the origin at (100, 50) this runs on screen row 60 from x 90 to 350 and is cut to
  // 100..199. The bar below becomes (190, 90)-(220, 110) and is cut at (199, 99).
  graphics.Line(-10, 10, 250, 10);
  graphics.Bar(90, 40, 120, 60);  // reaches past the bottom right corner

  EXPECT_EQ(At(100, 60), 7);
  EXPECT_EQ(At(199, 60), 7);
  EXPECT_EQ(At(99, 60), 0) << "drawn left of the viewport";
  EXPECT_EQ(At(200, 60), 0) << "drawn right of the viewport";
  // 15 and not 7: a bar takes the fill colour, which SetColor does not touch, and no fill style
  // has been set yet.
  EXPECT_EQ(At(199, 99), 15);
  EXPECT_EQ(At(200, 99), 0);
  EXPECT_EQ(At(199, 100), 0);

  graphics.SetViewPort(100, 50, 199, 99, false);
  graphics.SetColor(3);
  graphics.Line(-5, 60, -5, 60);
  EXPECT_EQ(At(95, 110), 3) << "clipping off draws outside, still relative";
}

TEST_F(GraphicsTest, ViewportOffTheScreenIsRefused) {
  graphics.SetViewPort(10, 10, 20, 20, true);
  // One row each for a negative edge, a right edge one past the last column, a bottom edge one
  // past the last row, and a left edge beyond the right. The earlier viewport must stay whole
  // after each refusal.
  for (auto [x1, y1, x2, y2] :
       {std::tuple{-1, 0, 10, 10}, {0, 0, kScreenW, 10}, {0, 0, 10, kScreenH}, {20, 0, 10, 10}}) {
    graphics.SetViewPort(x1, y1, x2, y2, true);
    const ViewPort v = graphics.GetViewSettings();
    EXPECT_EQ(std::tuple(v.x1, v.y1, v.x2, v.y2), std::tuple(10, 10, 20, 20));
  }
}

TEST_F(GraphicsTest, ClearViewPortClearsOnlyTheViewport) {
  Stripes();
  graphics.SetViewPort(10, 20, 30, 40, true);
  graphics.ClearViewPort();
  // Corners are inclusive, so 10..30 and 20..40 are 21 pixels each. The stripes hold zeros of
  // their own, hence the count is confined to the rectangle. The two neighbours checked next hold
  // 13 and 7, so a clear that spilled over would show there.
  EXPECT_EQ(PixelsOf(0, 10, 20, 30, 40).size(), 21u * 21u);
  EXPECT_EQ(At(9, 20), (9 + 20) & 15);
  EXPECT_EQ(At(31, 40), (31 + 40) & 15);
}

TEST_F(GraphicsTest, XorDrawingTwiceRestoresTheScreen) {
  Stripes();
  const auto before = screen.Page(0);
  graphics.SetWriteMode(WriteMode::Xor);
  graphics.SetColor(4);
  const std::array<Point, 4> quad = {Point{300, 200}, {350, 210}, {340, 260}, {290, 240}};
  auto drawAll = [&] {
    graphics.Line(10, 10, 200, 77);
    graphics.Rectangle(50, 100, 120, 130);
    graphics.SetLineStyle(LineStyle::Dotted);
    graphics.Rectangle(60, 110, 61, 170);  // a thin rectangle whose sides touch
    graphics.SetLineStyle(LineStyle::Solid);
    graphics.Ellipse(400, 100, 0, 360, 30, 12);
  };
  drawAll();
  EXPECT_EQ(At(10, 10), (20 & 15) ^ 4);
  EXPECT_EQ(At(50, 100), (150 & 15) ^ 4) << "a rectangle corner drawn twice would cancel";
  drawAll();
  EXPECT_EQ(screen.Page(0), before);

  graphics.SetFillStyle(FillPattern::Solid, 0);
  // The stripe at (300, 200) is 500 & 15 = 4, so XOR over the bare stripes would give 0. The fill
  // puts 0 there first and the outline turns it into 4, provided the corner shared by two edges is
  // plotted once; a second plot would cancel it.
  graphics.FillPoly(quad);  // outline in XOR over the fill of colour 0
  EXPECT_EQ(At(300, 200), 4);
  EXPECT_EQ(At(350, 210), 4);
}

// A solid row is drawn many pixels at a time: in copy and XOR mode, of every
// length around the word size, clipped at either viewport edge, it changes
// exactly the pixels one plot each would, and XOR twice restores them.
TEST_F(GraphicsTest, SolidRowsMatchThePixelsOneByOne) {
  struct Case {
    int x1, x2;  // in viewport coordinates; the viewport is 81 pixels wide
  };
  // Inside it, across its left edge, across its right edge, across both.
  const Case cases[] = {{3, 3}, {3, 9}, {3, 10}, {11, 3}, {3, 19}, {-5, 12}, {40, 90}, {-9, 120}};
  constexpr int kLeft = 100, kRight = 180, kRow = 20;
  for (const WriteMode mode : {WriteMode::Copy, WriteMode::Xor}) {
    for (const Case& c : cases) {
      Stripes();
      const auto before = screen.Page(0);
      graphics.SetViewPort(kLeft, 0, kRight, kScreenH - 1, true);
      graphics.SetWriteMode(mode);
      graphics.SetColor(13);
      graphics.Line(c.x1, kRow, c.x2, kRow);
      for (int x = 0; x < kScreenW; ++x) {
        const int old = before[platform::Framebuffer::IndexOf(x, kRow)];
        const int vx = x - kLeft;
        // The expected pixel is worked out without the row code: for -5..12, vx has to lie in that
        // range and x in 100..180, which leaves screen x 100..112.
        const bool on = vx >= std::min(c.x1, c.x2) && vx <= std::max(c.x1, c.x2) && x >= kLeft && x <= kRight;
        const int expected = !on ? old : mode == WriteMode::Xor ? (old ^ 13) : 13;
        ASSERT_EQ(At(x, kRow), expected) << "x " << x << " row " << c.x1 << ".." << c.x2;
      }
      EXPECT_EQ(At(kLeft - 1, kRow), before[kRow * kScreenW + kLeft - 1]) << "left of the clip";
      EXPECT_EQ(At(kRight + 1, kRow), before[kRow * kScreenW + kRight + 1]) << "right of the clip";
      if (mode == WriteMode::Xor) {
        graphics.Line(c.x1, kRow, c.x2, kRow);
        EXPECT_EQ(screen.Page(0), before) << c.x1 << ".." << c.x2;
      }
      graphics.SetWriteMode(WriteMode::Copy);
    }
  }
}

// A fill over pixels that already show it changes nothing and bumps no
// version; one pixel that differs anywhere in the row, first or last, is
// painted and bumps it.
TEST_F(GraphicsTest, FillOverItsOwnColourIsNoChange) {
  struct Case {
    int x1, x2;
    int odd;  // the pixel set to another colour first, or -1
  };
  // Counted in eights from pixel 10, the long row breaks between 17 and 18, and 193 ends the last
  // full eight and also starts the final eight pixels, 193..200. In 10..16 the two runs of four,
  // 10..13 and 13..16, share pixel 13.
  const Case cases[] = {{10, 13, -1},
                        {10, 13, 12},
                        {10, 200, -1},
                        {10, 200, 10},
                        {10, 200, 17},
                        {10, 200, 18},
                        {10, 200, 200},
                        {10, 200, 193},
                        // four to seven pixels, as two words that overlap; fewer one by one
                        {10, 16, -1},
                        {10, 16, 10},
                        {10, 16, 13},
                        {10, 16, 16},
                        {10, 14, 14},
                        {10, 12, -1},
                        {10, 12, 11}};
  for (const Case& c : cases) {
    screen.PageToDraw(0).assign(kScreenW * kScreenH, 0);
    graphics.SetFillStyle(FillPattern::Solid, 5);
    graphics.Bar(c.x1, 40, c.x2, 40);
    if (c.odd >= 0) screen.PageToDraw(0)[platform::Framebuffer::IndexOf(c.odd, 40)] = 9;
    const std::uint64_t last = screen.Version();
    graphics.Bar(c.x1, 40, c.x2, 40);
    EXPECT_EQ(screen.Version() != last, c.odd >= 0) << c.x1 << ".." << c.x2 << " odd " << c.odd;
    for (int x = c.x1; x <= c.x2; ++x) ASSERT_EQ(At(x, 40), 5) << "x " << x;
    EXPECT_EQ(At(c.x1 - 1, 40), 0);
    EXPECT_EQ(At(c.x2 + 1, 40), 0);
  }
}

TEST_F(GraphicsTest, DottedLineRepeatsTwoOnTwoOff) {
  graphics.SetLineStyle(LineStyle::Dotted);
  graphics.SetColor(2);
  graphics.Line(0, 5, 19, 5);
  graphics.Line(30, 0, 30, 7);
  std::string row, column;
  for (int x = 0; x < 20; ++x) row += At(x, 5) == 2 ? '#' : '.';
  for (int y = 0; y < 8; ++y) column += At(30, y) == 2 ? '#' : '.';
  EXPECT_EQ(row, "##..##..##..##..##..");
  EXPECT_EQ(column, "##..##..");
}

TEST_F(GraphicsTest, BarFillsInclusiveCornersInAnyOrder) {
  struct Case {
    int x1, y1, x2, y2;
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {10, 10, 10, 20, 10, 10, 10, 20},  // one-pixel column
      {10, 10, 20, 10, 10, 10, 20, 10},  // one-pixel row
      {20, 30, 10, 25, 10, 25, 20, 30},  // corners swapped both ways
      {5, 40, 8, 35, 5, 35, 8, 40},
  };
  for (const Case& c : cases) {
    screen.PageToDraw(0).assign(kScreenW * kScreenH, 0);
    graphics.SetFillStyle(FillPattern::Solid, 6);
    graphics.Bar(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(InkBox(), std::tuple(c.left, c.top, c.right, c.bottom)) << c.x1 << "," << c.y1;
    EXPECT_EQ(PixelsOf(6).size(), static_cast<std::size_t>((c.right - c.left + 1) * (c.bottom - c.top + 1)));
  }
}

// Text on its cells draws exactly what a bar over the cells and the text on
// it draw, in one pass or not: inside the clip, across its edges, bigger,
// centred, on a patterned fill, over a striped screen.
TEST_F(GraphicsTest, TextOnCellsIsABarAndTheTextOnIt) {
  struct Case {
    const char* why;
    int x, y;
    int size;
    HorizontalJustify horizontal;
    FillPattern pattern;
    bool clip;
  } const cases[] = {
      {"inside the clip", 9, 10, 1, HorizontalJustify::Left, FillPattern::Solid, true},
      {"across the right edge", 70, 10, 1, HorizontalJustify::Left, FillPattern::Solid, true},
      {"across the left and top edges", -3, -2, 1, HorizontalJustify::Left, FillPattern::Solid, true},
      {"below the bottom edge", 9, 46, 1, HorizontalJustify::Left, FillPattern::Solid, true},
      {"size 2", 9, 10, 2, HorizontalJustify::Left, FillPattern::Solid, true},
      {"centred", 40, 10, 1, HorizontalJustify::Centre, FillPattern::Solid, true},
      {"a dotted fill", 9, 10, 1, HorizontalJustify::Left, FillPattern::CloseDot, true},
      {"no clip", 70, 10, 1, HorizontalJustify::Left, FillPattern::Solid, false},
  };
  // The length is given because the text ends in a zero character, at which a plain C string would
  // stop; with it there are seven characters.
  const std::string text("Ab\x01\xDB g\0", 7);
  for (const auto& c : cases) {
    std::array<platform::Framebuffer, 2> screens;
    std::array<std::uint64_t, 2> versionBefore{};
    for (std::size_t way = 0; way < 2; ++way) {
      Graphics g(screens[way]);
      for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
          screens[way].PageToDraw(0)[platform::Framebuffer::IndexOf(x, y)] =
              static_cast<std::uint8_t>((x * y) & 15);
      g.SetViewPort(100, 100, 179, 149, c.clip);
      g.SetTextStyle(TextFont::Default8x8, c.size);
      g.SetTextJustify(c.horizontal, VerticalJustify::Top);
      g.SetFillStyle(c.pattern, 3);
      g.SetColor(14);
      versionBefore[way] = screens[way].Version();
      if (way == 0) {
        // The reference way. The bar is 8 * 7 = 56 pixels wide and 9 high whatever the text size
        // or justification, so in the centred case it starts at x 40 while the text is centred on
        // 40. The single call has to reproduce that, including the ninth row below the 8-row
        // glyphs.
        g.Bar(c.x, c.y, c.x + 8 * static_cast<int>(text.size()) - 1, c.y + 8);
        g.OutTextXY(c.x, c.y, text);
      } else {
        g.OutTextOnCells(c.x, c.y, text, 9);
      }
    }
    EXPECT_EQ(screens[0].Page(0), screens[1].Page(0)) << c.why;
    // A change is told to whoever presents the screen.
    EXPECT_GT(screens[1].Version(), versionBefore[1]) << c.why;
  }
}

TEST_F(GraphicsTest, CloseDotsAreAnchoredToTheScreen) {
  Stripes();
  graphics.SetFillStyle(FillPattern::CloseDot, 5);
  graphics.SetViewPort(3, 1, kScreenW - 1, kScreenH - 1, false);
  graphics.Bar(-3, -1, 12, 6);  // the screen rectangle (0, 0)-(15, 7)
  const char* expected[] = {
      "#...#...#...#...", "................", "..#...#...#...#.", "................",
      "#...#...#...#...", "................", "..#...#...#...#.", "................",
  };
  for (int y = 0; y < 8; ++y) {
    std::string row;
    // The first dot is expected at screen x 0 although the viewport starts at x 3. A '.' demands
    // colour 0, so the gaps must overwrite the stripes; any other colour turns into '?' and fails
    // the row.
    for (int x = 0; x < 16; ++x) row += At(x, y) == 5 ? '#' : At(x, y) == 0 ? '.' : '?';
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

TEST_F(GraphicsTest, FillPolyFillsInsideAndOutlinesInTheColour) {
  graphics.SetColor(1);
  graphics.SetFillStyle(FillPattern::Solid, 12);
  // A U shape: the notch between the arms is outside.
  const std::array<Point, 8> u = {Point{100, 100}, {120, 100}, {120, 140}, {140, 140},
                                  {140, 100},      {160, 100}, {160, 160}, {100, 160}};
  graphics.FillPoly(u);
  EXPECT_EQ(At(110, 130), 12) << "left arm";
  EXPECT_EQ(At(150, 120), 12) << "right arm";
  EXPECT_EQ(At(130, 150), 12) << "base";
  EXPECT_EQ(At(130, 120), 0) << "the notch is outside";
  EXPECT_EQ(At(99, 130), 0);
  EXPECT_EQ(At(161, 130), 0);
  for (const Point& p : u) EXPECT_EQ(At(p.x, p.y), 1) << p.x << "," << p.y;
  EXPECT_EQ(At(130, 160), 1) << "bottom edge";
  // This edge joins the last point to the first, which the list does not repeat, so FillPoly has
  // to close the outline itself.
  EXPECT_EQ(At(100, 130), 1) << "left edge";
}

TEST_F(GraphicsTest, EllipseArcRunsCounterClockwiseFromThreeOClock) {
  const int cx = 300, cy = 150, rx = 40, ry = 20;
  struct Case {
    int start, end;
    std::vector<std::pair<int, int>> drawn, notDrawn;
  };
  // Angles are in degrees and y grows downwards, so 90 is the top at (300, 130). At 45 degrees the
  // point is 300 + 40 * 0.707 = 328 and 150 - 20 * 0.707 = 136; (328, 164) is its mirror below. A
  // start above the end, as in 315..45, passes through 0.
  const Case cases[] = {
      {0, 360, {{340, 150}, {300, 130}, {260, 150}, {300, 170}}, {}},
      {0, 90, {{340, 150}, {300, 130}, {328, 136}}, {{260, 150}, {300, 170}, {328, 164}}},
      {90, 180, {{300, 130}, {260, 150}}, {{340, 150}, {300, 170}}},
      {270, 360, {{300, 170}, {340, 150}}, {{260, 150}, {300, 130}}},
      {315, 45, {{340, 150}}, {{300, 130}, {300, 170}, {260, 150}}},  // across 3 o'clock
  };
  for (const Case& c : cases) {
    screen.PageToDraw(0).assign(kScreenW * kScreenH, 0);
    graphics.Ellipse(cx, cy, c.start, c.end, rx, ry);
    for (auto [x, y] : c.drawn)
      EXPECT_EQ(At(x, y), 15) << c.start << ".." << c.end << " at " << x << "," << y;
    for (auto [x, y] : c.notDrawn)
      EXPECT_EQ(At(x, y), 0) << c.start << ".." << c.end << " at " << x << "," << y;
  }
}

TEST_F(GraphicsTest, FillEllipseAndCircle) {
  graphics.SetColor(2);
  graphics.SetFillStyle(FillPattern::Solid, 14);
  graphics.FillEllipse(100, 100, 20, 10);
  EXPECT_EQ(At(100, 100), 14);
  EXPECT_EQ(At(119, 100), 14);
  EXPECT_EQ(At(120, 100), 2);
  EXPECT_EQ(At(100, 90), 2);
  EXPECT_EQ(At(121, 100), 0);
  EXPECT_EQ(At(100, 89), 0);

  screen.PageToDraw(0).assign(kScreenW * kScreenH, 0);
  graphics.Circle(300, 200, 40);  // squeezed by the aspect ratio 7750 : 10000
  // Only the vertical radius shrinks: 40 * 7750 / 10000 = 31, giving y 169..231, while x keeps the
  // full 40, giving 260..340.
  EXPECT_EQ(InkBox(), std::tuple(260, 169, 340, 231));
}

TEST_F(GraphicsTest, GlyphsOfTheCodePage) {
  struct Case {
    unsigned char code;
    std::array<std::uint8_t, 8> rows;
  };
  const Case cases[] = {
      {'A', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}},
      {196, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}},   // box drawing, full width
      {240, {0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00}},   // drawn by us: three bars
      {0x10, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},  // drawn by us: pointer
      {0, {}},
  };
  graphics.SetColor(9);
  for (const Case& c : cases) {
    screen.PageToDraw(0).assign(kScreenW * kScreenH, 3);  // the background must show between the strokes
    graphics.OutTextXY(80, 40, std::string(1, static_cast<char>(c.code)));
    for (int row = 0; row < 8; ++row) {
      std::uint8_t bits = 0;
      for (int column = 0; column < 8; ++column) {
        const int pixel = At(80 + column, 40 + row);
        ASSERT_TRUE(pixel == 9 || pixel == 3);
        // Column 0 is the top bit 0x80 and column 7 the lowest, 0x01, so the bits read from the
        // screen compare directly with a glyph row.
        if (pixel == 9) bits |= static_cast<std::uint8_t>(0x80 >> column);
      }
      EXPECT_EQ(bits, c.rows[static_cast<std::size_t>(row)]) << "code " << int(c.code) << " row " << row;
    }
    EXPECT_EQ(PixelsOf(9).size(), PixelsOf(9, 80, 40, 87, 47).size()) << "ink outside the cell";
  }
}

TEST_F(GraphicsTest, TextJustificationAndPosition) {
  EXPECT_EQ(graphics.TextWidth("Hello"), 40);
  EXPECT_EQ(graphics.TextHeight("Xy"), 8);
  struct Case {
    HorizontalJustify h;
    VerticalJustify v;
    int left, top;  // of the text cell drawn at (200, 100)
  };
  // Four full blocks make an area of 32 by 8. Centred, it starts at 200 - 16 = 184 and 100 - 4 =
  // 96. Right justified, its last column is 200 itself, so it starts at 200 - 31 = 169. Bottom
  // puts the seventh row on y, 100 - 6 = 94, and the eighth below it.
  const Case cases[] = {
      {HorizontalJustify::Left, VerticalJustify::Top, 200, 100},
      {HorizontalJustify::Centre, VerticalJustify::Centre, 184, 96},
      {HorizontalJustify::Right, VerticalJustify::Top, 169, 100},
      {HorizontalJustify::Left, VerticalJustify::Bottom, 200, 94},  // capitals end on y
  };
  for (const Case& c : cases) {
    screen.PageToDraw(0).assign(kScreenW * kScreenH, 0);
    graphics.SetTextJustify(c.h, c.v);
    graphics.OutTextXY(200, 100, std::string(4, static_cast<char>(219)));  // full blocks
    EXPECT_EQ(InkBox(), std::tuple(c.left, c.top, c.left + 31, c.top + 7));
  }
}

TEST_F(GraphicsTest, TextIsTransparentAndClippedToTheViewport) {
  Stripes();
  graphics.SetViewPort(100, 100, 111, 200, true);
  graphics.SetColor(15);
  graphics.OutTextXY(0, 0, std::string(3, static_cast<char>(219)));
  EXPECT_EQ(At(111, 100), 15);
  EXPECT_EQ(At(112, 100), (112 + 100) & 15) << "clipped at the right edge";
  EXPECT_EQ(At(100, 108), (100 + 108) & 15) << "blank glyph row keeps the background";
}

TEST_F(GraphicsTest, SmallFontMeasuresWhatItDraws) {
  graphics.SetTextStyle(TextFont::Small, 4);
  graphics.SetColor(1);
  const int height = graphics.TextHeight("X");
  EXPECT_EQ(height, 7);
  for (std::string text : {"1", "5", "STONED", "Jeru.B", "Mixup-1", "W13"}) {
    screen.PageToDraw(0).assign(kScreenW * kScreenH, 0);
    graphics.OutTextXY(100, 100, text);
    auto [x1, y1, x2, y2] = InkBox();
    EXPECT_EQ(x1, 100) << text;
    // The width covers ink only: no blank column is counted before the first stroke or after the
    // last.
    EXPECT_EQ(x2 - x1 + 1, graphics.TextWidth(text)) << text;
    EXPECT_GE(y1, 100) << text;
    EXPECT_LT(y2, 100 + height) << text;
    EXPECT_LE(graphics.TextWidth(text), 40) << text << " must fit a label";
  }
  // Centred and standing on y, as the icon labels are drawn.
  screen.PageToDraw(0).assign(kScreenW * kScreenH, 0);
  graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Bottom);
  graphics.OutTextXY(300, 50, "1");
  EXPECT_EQ(InkBox(), std::tuple(299, 46, 301, 50));
}

TEST_F(GraphicsTest, ImageLayoutIsRowsOfFourPlanes) {
  std::vector<std::uint8_t>& page = screen.PageToDraw(0);
  page[platform::Framebuffer::IndexOf(0, 0)] = 5;  // planes 0 and 2
  page[platform::Framebuffer::IndexOf(9, 0)] = 8;  // plane 3, second byte
  page[platform::Framebuffer::IndexOf(1, 1)] = 15;
  const Image image = graphics.GetImage(0, 0, 9, 1);
  // There are 4 header bytes, then 2 rows of 4 planes at 2 bytes each for 10 pixels, then 2
  // closing zero bytes: 4 + 16 + 2 = 22. The leftmost pixel is the top bit, so pixel 9 is bit 0x40
  // of the second byte.
  ASSERT_EQ(image.size(), 22u);
  const std::vector<std::uint8_t> expected = {
      9,    0,    1,    0,                             // width - 1, height - 1
      0x80, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x40,  // row 0: planes 0, 1, 2, 3
      0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00,  // row 1
      0,    0};
  EXPECT_EQ(image, expected);
}

TEST_F(GraphicsTest, ImageRoundTripAndShortImages) {
  Stripes();
  graphics.SetViewPort(5, 5, kScreenW - 1, kScreenH - 1, true);
  // The viewport origin (5, 5) is added here too, so the screen area taken is (15, 25)-(47, 35),
  // which the loop below compares against.
  const Image image = graphics.GetImage(10, 20, 42, 30);  // 33 wide: a partly used last byte
  graphics.SetViewPort(0, 0, kScreenW - 1, kScreenH - 1, true);
  graphics.PutImage(200, 100, image);
  for (int y = 0; y <= 10; ++y) {
    for (int x = 0; x <= 32; ++x) ASSERT_EQ(At(200 + x, 100 + y), At(15 + x, 25 + y)) << x << "," << y;
  }
  EXPECT_EQ(At(233, 100), (233 + 100) & 15) << "nothing beyond the width";

  const auto before = screen.Page(0);
  // Twenty bytes keep the header but not even the first row, which takes 4 * 5 = 20 bytes after
  // it. An image shorter than its header promises, like an empty one, must draw nothing at all
  // rather than a part.
  graphics.PutImage(0, 0, Image(image.begin(), image.begin() + 20));
  graphics.PutImage(0, 0, Image{});
  EXPECT_EQ(screen.Page(0), before);
}

TEST_F(GraphicsTest, VersionCountsChangesOfTheVisiblePageAndPalette) {
  std::uint64_t last = screen.Version();
  // Each call compares with the version at the previous call and then moves the mark, so it covers
  // just what was done since then.
  auto bumped = [&] {
    const bool changed = screen.Version() != last;
    last = screen.Version();
    return changed;
  };
  graphics.Line(0, 0, 100, 0);
  EXPECT_TRUE(bumped());
  graphics.Line(50, 0, 50, 0);
  EXPECT_FALSE(bumped()) << "nothing changed";
  graphics.SetPalette(3, 0x24);
  EXPECT_TRUE(bumped());
  EXPECT_EQ(graphics.PaletteEntry(3), 0x24);
  EXPECT_EQ(screen.palette[3], 0x24);
  graphics.SetAllPalette({0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 0});
  EXPECT_TRUE(bumped());

  graphics.SetActivePage(1);
  graphics.ClearDevice();
  graphics.SetFillStyle(FillPattern::Solid, 9);
  graphics.Bar(0, 0, 20, 20);
  EXPECT_FALSE(bumped()) << "the hidden page is not shown";
  EXPECT_EQ(At(10, 10, 1), 9);
  EXPECT_EQ(At(10, 10, 0), 0);
  // GetPixel reads the active page, here 1, not the visible one.
  EXPECT_EQ(graphics.GetPixel(10, 10), 9);
  graphics.SetActivePage(0);
  // Page 0 still holds the line drawn at the start, so this clear really changes pixels.
  graphics.ClearDevice();
  EXPECT_TRUE(bumped());
}

TEST_F(GraphicsTest, ClearDeviceResetsTheViewport) {
  Stripes();
  graphics.SetViewPort(50, 50, 60, 60, true);
  graphics.ClearDevice();
  // The clear reaches the whole screen although the viewport was 11 by 11, and the viewport goes
  // back to full size with clipping on.
  EXPECT_TRUE(PixelsOf(0).size() == 640u * 350u);
  const ViewPort v = graphics.GetViewSettings();
  EXPECT_EQ(std::tuple(v.x1, v.y1, v.x2, v.y2, v.clip), std::tuple(0, 0, kScreenW - 1, kScreenH - 1, true));
  int ax = 0, ay = 0;
  graphics.AspectRatio(ax, ay);
  EXPECT_EQ(std::pair(ax, ay), std::pair(7750, 10000));
}

}  // namespace
}  // namespace quorix::gui
