/*
 * Exercises a masked sprite on a simulated screen: drawing, hiding, moving, dragging and hit
 * testing. The fixture prepares page 0 as a patterned background and page 1 as the source picture,
 * and the mask must be made before a test draws. Most checks compare page 0 pixel by pixel with
 * the pattern or with a saved copy, so a background that is not put back exactly shows up. Mouse
 * input is queued before the call that consumes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gui/sprite.h"
#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

// A 16 x 10 sprite centred on (100, 100) covers (93, 96)-(108, 105). Its
// picture, drawn on the hidden page, has stripes of colours 1, 8 and 14 in
// the left half and colour 0 (transparent) in the right half.
class SpriteTest : public GuiTest {
 protected:
  SpriteTest() {
    FillWithPattern(screen);
    graphics.SetActivePage(1);
    graphics.ClearDevice();
    graphics.SetFillStyle(FillPattern::Solid, 1);
    graphics.Bar(93, 96, 94, 105);
    graphics.SetFillStyle(FillPattern::Solid, 8);
    graphics.Bar(95, 96, 96, 105);
    graphics.SetFillStyle(FillPattern::Solid, 14);
    graphics.Bar(97, 96, 100, 105);
    // The picture has to be complete here, while page 1 is still active. Page 0 becomes active
    // again afterwards, so the tests draw over the pattern.
    sprite.MakeMask(100, 100);
    graphics.SetActivePage(0);
  }

  // Must give the same colours as FillWithPattern, since the tests take it as the expected
  // background. At (100, 106) it is (14 + 21) % 16 = 3.
  static int Pattern(int x, int y) { return (x / 7 + y / 5) % 16; }

  // The last two arguments are one less than the size in pixels: 100 - 15 / 2 = 93 is the left
  // edge and 93 + 15 = 108 the right one.
  Sprite sprite{toolkit, 100, 100, 15, 9};
};

TEST_F(SpriteTest, DrawsThePictureThroughItsMaskAndHideRestoresTheScreen) {
  const std::vector<std::uint8_t> before = Page0();
  sprite.Draw();
  for (int y = 96; y <= 105; ++y) {
    EXPECT_EQ(Pixel(93, y), 1);
    EXPECT_EQ(Pixel(96, y), 8);
    EXPECT_EQ(Pixel(100, y), 14);
    // The pattern runs from 1 to 4 in this half, so a transparent pixel drawn as colour 0 would
    // fail.
    for (int x = 101; x <= 108; ++x) ASSERT_EQ(Pixel(x, y), Pattern(x, y)) << x << "," << y;
  }
  EXPECT_EQ(Pixel(92, 100), Pattern(92, 100));
  EXPECT_EQ(Pixel(100, 106), Pattern(100, 106));
  sprite.Hide();
  EXPECT_TRUE(SameScreen(before, Page0()));
}

TEST_F(SpriteTest, MoveCentreTakesTheSpriteAwayAndDrawsItAtTheNewPlace) {
  const std::vector<std::uint8_t> before = Page0();
  sprite.Draw();
  sprite.MoveCentre(300, 200);
  EXPECT_EQ(Pixel(300 - 7, 200), 1);
  EXPECT_EQ(Pixel(300 + 3, 200), Pattern(303, 200));
  EXPECT_EQ(Pixel(93, 100), Pattern(93, 100));
  sprite.Done();
  EXPECT_TRUE(SameScreen(before, Page0()));
}

TEST_F(SpriteTest, DraggingCentresTheSpriteWhereTheButtonIsReleased) {
  sprite.Draw();
  std::vector<std::uint8_t> expected;
  {
    // The same sprite moved there directly, on a screen of its own.
    FreshGui other;
    FillWithPattern(other.screen);
    other.screen.PageToDraw(1) = screen.Page(1);
    Sprite twin(other.toolkit, 100, 100, 15, 9);
    other.graphics.SetActivePage(1);
    twin.MakeMask(100, 100);
    other.graphics.SetActivePage(0);
    twin.Draw();
    twin.MoveCentre(500, 140);
    expected = other.screen.Page(0);
  }
  // The grab is 5 right of and 2 below the centre. The offset is not kept: the release at (500,
  // 140) makes that very point the new centre, not (495, 138).
  platform.PushMouse(105, 102, 1);  // grabbed off centre
  platform.PushMouse(300, 120, 1);
  platform.PushMouse(500, 140, 0);
  sprite.Drag(1);
  EXPECT_EQ(sprite.X(), 500);
  EXPECT_EQ(sprite.Y(), 140);
  EXPECT_TRUE(SameScreen(expected, Page0()));  // no outline left behind
}

TEST_F(SpriteTest, DragNeedsThatButtonOnTheSprite) {
  sprite.Draw();
  platform.PushMouse(200, 200, 1);
  platform.PushMouse(300, 120, 0);
  sprite.Drag(1);
  EXPECT_EQ(sprite.X(), 100);
  // The second half presses button 2 right on the centre while Drag asks for button 1. A fresh GUI
  // keeps input left from the first half out of it.
  FreshGui other;
  Sprite icon(other.toolkit, 100, 100, 15, 9);
  other.platform.PushMouse(100, 100, 2);
  other.platform.PushMouse(300, 120, 0);
  icon.Drag(1);
  EXPECT_EQ(icon.X(), 100);
}

TEST(SpriteHitTest, TheCornerOfAFloppyIconIsItsUpperRightSixBySixSquare) {
  struct Case {
    int x, y;
    bool whole, corner;
  };
  // A 40 x 32 icon centred on (589, 40).
  const std::vector<Case> cases = {
      {604, 24, true, true},  {609, 29, true, true},   {606, 26, true, true},   {603, 24, true, false},
      {604, 30, true, false}, {610, 24, false, false}, {609, 23, false, false}, {589, 40, true, false},
      {569, 56, true, false}, {568, 40, false, false}, {589, 57, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    for (HitArea area : {HitArea::Whole, HitArea::CornerOnly}) {
      FreshGui gui;
      // The icon spans x 569 to 609 and y 24 to 56, edges included. Its corner is x 604 to 609 and
      // y 24 to 29, so 603 and 30 are just outside.
      Sprite icon(gui.toolkit, 589, 40, 40, 32);
      gui.platform.PushMouse(c.x, c.y, 0);
      EXPECT_EQ(icon.HitTest(area), area == HitArea::Whole ? c.whole : c.corner);
    }
  }
}

}  // namespace
}  // namespace quorix::gui::testing
