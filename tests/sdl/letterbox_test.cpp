#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

struct WindowSize {
  int w, h;
};

// Exact 4:3 at several scales, wider, taller, odd sizes, smaller than the
// screen, and degenerate ones.
const std::vector<WindowSize> kWindowSizes = {
    {640, 480}, {960, 720}, {4, 3},     {1920, 1080}, {2560, 1080}, {640, 1000}, {700, 350},
    {641, 481}, {999, 577}, {321, 241}, {320, 240},   {1280, 351},  {333, 1001}, {639, 349},
    {5, 7},     {2, 1},     {1, 1000},  {1000, 1},    {1, 1},       {0, 0},      {-5, 20}};

TEST(Letterbox, PictureKeepsFourToThreeAndIsCentred) {
  for (const WindowSize& size : kWindowSizes) {
    SCOPED_TRACE(testing::Message() << "window " << size.w << "x" << size.h);
    const Letterbox box(size.w, size.h);
    const int windowW = std::max(size.w, 1), windowH = std::max(size.h, 1);
    ASSERT_EQ(box.windowW(), windowW);
    ASSERT_EQ(box.windowH(), windowH);
    ASSERT_GE(box.w(), 1);
    ASSERT_GE(box.h(), 1);
    ASSERT_LE(box.w(), windowW);
    ASSERT_LE(box.h(), windowH);
    // One side fills the window, the other is 4:3 of it within a pixel.
    if (box.w() == windowW) {
      EXPECT_LT(std::abs(4 * box.h() - 3 * box.w()), 4);
    } else {
      EXPECT_EQ(box.h(), windowH);
      EXPECT_LT(std::abs(3 * box.w() - 4 * box.h()), 3);
    }
    // The black bands on either side differ by at most one pixel.
    EXPECT_GE(box.x(), 0);
    EXPECT_GE(box.y(), 0);
    EXPECT_LE(std::abs(box.x() - (windowW - box.x() - box.w())), 1);
    EXPECT_LE(std::abs(box.y() - (windowH - box.y() - box.h())), 1);
  }
}

struct Axis {
  const char* name;
  int screenSize;
  int start;  // of the picture in the window
  int size;   // of the picture
  int (Letterbox::*toScreen)(int) const;
  int (Letterbox::*first)(int) const;
  int (Letterbox::*source)(int) const;
};

// Checks one direction of the mapping: the tables that draw the picture and
// the one that maps the pointer back agree, so a click hits what is shown.
void CheckAxis(const Letterbox& box, const Axis& axis) {
  SCOPED_TRACE(axis.name);
  ASSERT_EQ((box.*axis.first)(0), 0);
  ASSERT_EQ((box.*axis.first)(axis.screenSize), axis.size);
  int shownPixels = 0;
  int fewest = axis.size + 1, most = -1;
  for (int s = 0; s < axis.screenSize; ++s) {
    const int begin = (box.*axis.first)(s), end = (box.*axis.first)(s + 1);
    ASSERT_LE(begin, end) << "screen pixel " << s;
    for (int c = begin; c < end; ++c) ASSERT_EQ((box.*axis.source)(c), s) << "picture pixel " << c;
    if (end > begin) ++shownPixels;
    fewest = std::min(fewest, end - begin);
    most = std::max(most, end - begin);
  }
  // Enlarged, every screen pixel shows, each on the same number of window
  // pixels give or take one; reduced, every picture pixel shows a different one.
  EXPECT_EQ(shownPixels, std::min(axis.size, axis.screenSize));
  if (axis.size >= axis.screenSize) {
    EXPECT_LE(most - fewest, 1);
  }

  for (int c = 0; c < axis.size; ++c) {
    const int s = (box.*axis.toScreen)(axis.start + c);
    ASSERT_GE(s, 0) << "picture pixel " << c;
    ASSERT_LT(s, axis.screenSize) << "picture pixel " << c;
    ASSERT_EQ(s, (box.*axis.source)(c)) << "picture pixel " << c;
    ASSERT_LE((box.*axis.first)(s), c) << "picture pixel " << c;
    ASSERT_LT(c, (box.*axis.first)(s + 1)) << "picture pixel " << c;
    // The centre of the window pixel lies inside the screen pixel it shows.
    const long long centre2 = (2LL * c + 1) * axis.screenSize;  // twice, in screen pixels * size
    ASSERT_LE(2LL * s * axis.size, centre2) << "picture pixel " << c;
    ASSERT_LT(centre2, 2LL * (s + 1) * axis.size) << "picture pixel " << c;
  }
  // The black bands map outside the screen, for the caller to clamp.
  if (axis.start > 0) {
    EXPECT_EQ((box.*axis.toScreen)(axis.start - 1), -1);
  }
  EXPECT_EQ((box.*axis.toScreen)(axis.start + axis.size), axis.screenSize);
  EXPECT_EQ((box.*axis.toScreen)(-100000), -1);
  EXPECT_EQ((box.*axis.toScreen)(100000), axis.screenSize);
}

TEST(Letterbox, DrawingAndPointerTablesAgree) {
  for (const WindowSize& size : kWindowSizes) {
    SCOPED_TRACE(testing::Message() << "window " << size.w << "x" << size.h);
    const Letterbox box(size.w, size.h);
    CheckAxis(box, {"columns", Framebuffer::kWidth, box.x(), box.w(), &Letterbox::ScreenX,
                    &Letterbox::FirstColumn, &Letterbox::SourceColumn});
    CheckAxis(box, {"rows", Framebuffer::kHeight, box.y(), box.h(), &Letterbox::ScreenY, &Letterbox::FirstRow,
                    &Letterbox::SourceRow});
  }
}

TEST(Letterbox, ScreenCornersMapToWindowCorners) {
  const Letterbox box(1000, 480);  // picture 640 x 480 at x 180
  EXPECT_EQ(box.ScreenX(180), 0);
  EXPECT_EQ(box.ScreenX(180 + 639), Framebuffer::kWidth - 1);
  EXPECT_EQ(box.ScreenY(0), 0);
  EXPECT_EQ(box.ScreenY(479), Framebuffer::kHeight - 1);
  EXPECT_EQ(box.ScreenX(179), -1);
  EXPECT_EQ(box.ScreenX(180 + 640), Framebuffer::kWidth);
}

}  // namespace
}  // namespace quorix::platform
