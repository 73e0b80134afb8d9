/*
 * Checks a Mouse through a headless platform that stands in for the hardware. The tests push a
 * pointer state into the platform, let the mouse read it once, and then ask for position, buttons
 * and rectangles, so ReadMouse has to come before those questions. Cursor calls go the other way,
 * from the mouse to the platform, where a counting subclass records them. The last test looks only
 * at the data of the two cursor shapes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gui/mouse.h"
#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

// Counts the cursor calls that reach the platform.
class CountingPlatform : public platform::HeadlessPlatform {
 public:
  void ShowMouseCursor(bool visible) override {
    // Counts first and still forwards the call, because the test also asks the base class whether
    // the cursor is visible.
    ++cursorCalls;
    HeadlessPlatform::ShowMouseCursor(visible);
  }
  int cursorCalls = 0;
};

TEST(Mouse, ShowingAndHidingFollowOneFlagAndReachThePlatformOnlyOnAChange) {
  CountingPlatform platform;
  Mouse mouse(platform);
  mouse.InitMouse();
  EXPECT_FALSE(mouse.CursorVisible());
  // InitMouse may reach the platform itself, so the count is taken relative to this point.
  const int afterInit = platform.cursorCalls;

  mouse.ShowMouse();
  mouse.HideMouse();
  mouse.HideMouse();
  mouse.ShowMouse();
  EXPECT_TRUE(mouse.CursorVisible());
  EXPECT_TRUE(platform.MouseCursorVisible());

  mouse.ShowMouse();
  mouse.ShowMouse();
  mouse.HideMouse();
  EXPECT_FALSE(mouse.CursorVisible());
  EXPECT_FALSE(platform.MouseCursorVisible());
  // From hidden, the changes are show, hide, show and the last hide; the second hide and the two
  // extra shows change nothing.
  EXPECT_EQ(platform.cursorCalls - afterInit, 4);
}

TEST(Mouse, ButtonTestsAreExact) {
  struct Case {
    std::uint8_t buttons;
    bool none, left, right;
  };
  const std::vector<Case> cases = {
      {0, true, false, false},
      {1, false, true, false},
      {2, false, false, true},
      {3, false, false, false},  // both held: neither left nor right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    platform::HeadlessPlatform platform;
    Mouse mouse(platform);
    mouse.InitMouse();
    platform.PushMouse(100, 50, c.buttons);
    platform.PushWait(1000);  // the state holds while the program looks at it
    mouse.ReadMouse();
    EXPECT_EQ(mouse.LastButtons(), c.buttons);
    EXPECT_EQ(mouse.NoButton(), c.none);
    EXPECT_EQ(mouse.LeftButton(), c.left);
    EXPECT_EQ(mouse.RightButton(), c.right);
    // The button argument is compared as a whole: with 3 held, asking for 1 fails although bit 0
    // is set.
    EXPECT_EQ(mouse.ClickInRect(100, 50, 100, 50, 1), c.left);
    // This rectangle ends one pixel short of the pointer in both directions, so even the matching
    // button value gives no click.
    EXPECT_EQ(mouse.ClickInRect(0, 0, 99, 49, c.buttons), false);
  }
}

TEST(Mouse, ReadsThePositionAndTestsRectanglesInclusively) {
  platform::HeadlessPlatform platform;
  Mouse mouse(platform);
  mouse.InitMouse();
  platform.PushMouse(123, 45, 0);
  mouse.ReadMouse();
  EXPECT_EQ(mouse.LastX(), 123);
  EXPECT_EQ(mouse.LastY(), 45);
  EXPECT_TRUE(mouse.MouseInRect(123, 45, 123, 45));
  EXPECT_TRUE(mouse.MouseInRect(-10, -10, 200, 200));
  // The left edge, 124, is one pixel past the pointer's x of 123; the next check does the same
  // with the top edge, 46 against 45.
  EXPECT_FALSE(mouse.MouseInRect(124, 0, kScreenW - 1, kScreenH - 1));
  EXPECT_FALSE(mouse.MouseInRect(0, 46, kScreenW - 1, kScreenH - 1));
}

TEST(Mouse, TheCursorShapesHaveTheirHotSpots) {
  EXPECT_EQ(ArrowCursor.hotX, 0);
  EXPECT_EQ(ArrowCursor.hotY, 0);
  EXPECT_EQ(HourglassCursor.hotX, 7);
  EXPECT_EQ(HourglassCursor.hotY, 7);
  // Where the cursor mask draws, the screen mask clears the screen first, so
  // the shape shows in one colour on any background.
  for (std::size_t row = 0; row < 16; ++row) {
    EXPECT_EQ(ArrowCursor.screenMask[row] & ArrowCursor.cursorMask[row], 0) << row;
    EXPECT_EQ(HourglassCursor.screenMask[row] & HourglassCursor.cursorMask[row], 0) << row;
  }
}

}  // namespace
}  // namespace quorix::gui::testing
