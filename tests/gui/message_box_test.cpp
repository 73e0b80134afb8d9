/*
 * Opens message boxes over a patterned screen and checks their layout, their moves by keys and
 * mouse, and that closing them puts everything back. MessageBox returns only once the box is
 * closed, so the tests queue the closing input beforehand or push it from callbacks that run while
 * the box waits. Those callbacks are also the place to look at the box's pixels, because they are
 * gone after the return. The x and y passed in are the box's centre and come back changed only if
 * the user moved it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "gui/message_box.h"
#include "gui_fixture.h"
#include "platform/platform.h"

namespace quorix::gui::testing {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kExtended;

constexpr int kText = 1, kBack = 2;

class MessageBoxTest : public GuiTest {
 protected:
  // On a patterned screen a spot that is not restored shows up as a difference, where a plain one
  // could hide it. The mouse is shown so that a test can check that it is visible again
  // afterwards.
  MessageBoxTest() {
    FillWithPattern(screen);
    mouse.ShowMouse();
  }

  // "Hello" is 40 pixels wide: the box reaches 26 pixels left and right of
  // the centre and 17 above and below.
  void Show(int& x, int& y) { MessageBox(toolkit, x, y, kText, kBack, "Hello", "", ""); }
};

TEST_F(MessageBoxTest, TheLinesAreCentredByBlanksInFront) {
  int x = 320, y = 175;
  // The checks sit in a callback; without this flag the test would pass if the callback did not
  // run.
  bool seen = false;
  WhenWaiting([&] {
    seen = true;
    // The widest line "BBBBB" is 40 pixels: the box is (294, 158)-(346, 192)
    // and the lines start at x 300.
    EXPECT_EQ(Pixel(294, 158), kBack);
    // The corners follow from the centre: 320 plus and minus 26 gives 294 and 346, 175 plus and
    // minus 17 gives 158 and 192.
    EXPECT_EQ(Pixel(346, 192), kBack);
    EXPECT_NE(Pixel(293, 158), kBack);
    EXPECT_NE(Pixel(347, 192), kBack);
    EXPECT_TRUE(AllOf(296, 160, 344, 160, kText));  // the rectangle inset by 2
    // Line 1 "A" gets two blanks, line 3 "CCC" one.
    EXPECT_TRUE(AllOf(300, 163, 315, 170, kBack));
    // Characters are 8 pixels wide, so two blanks move the "A" from 300 to 316. The lines start 9
    // rows apart, at 163, 172 and 181.
    EXPECT_TRUE(AnyOf(316, 163, 323, 170, kText));
    EXPECT_TRUE(AllOf(324, 163, 343, 170, kBack));
    EXPECT_TRUE(AnyOf(300, 172, 307, 179, kText));
    EXPECT_TRUE(AllOf(300, 181, 307, 188, kBack));
    EXPECT_TRUE(AnyOf(308, 181, 315, 188, kText));
    EXPECT_TRUE(AllOf(332, 181, 343, 188, kBack));
    // The box waits for input, so the callback has to end it.
    platform.PushKey(kEnter);
  });
  MessageBox(toolkit, x, y, kText, kBack, "A", "BBBBB", "CCC");
  EXPECT_TRUE(seen);
  ASSERT_EQ(transcript.boxes.size(), 1u);
  // The transcript gets the lines as they were passed, without the centring blanks.
  EXPECT_EQ(transcript.boxes[0], (std::vector<std::string>{"A", "BBBBB", "CCC"}));
}

TEST_F(MessageBoxTest, ABoxAtTheLeftEdgeIsMovedInsideTheScreen) {
  int x = 5, y = 200;
  // Centred on 5 the box would span -21 to 31; it is shifted to 0 to 52 at its full width.
  WhenWaiting([&] {
    EXPECT_TRUE(AllOf(0, 183, 0, 217, kBack));
    EXPECT_TRUE(AllOf(52, 183, 52, 217, kBack));
    EXPECT_NE(Pixel(53, 200), kBack);
    platform.PushKey(kEnter);
  });
  Show(x, y);
  EXPECT_EQ(x, 5);  // not moved by the user
  EXPECT_EQ(y, 200);
}

struct ArrowCase {
  const char* name;
  int x, y;
  std::vector<int> keys;
  int expectedX, expectedY;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

// Each case on a fresh platform: a box that has closed leaves the input used up.
class MessageBoxKeys : public MessageBoxTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(MessageBoxKeys, MoveTheBoxWithinTheirBoundsAndThePositionIsWrittenBack) {
  const ArrowCase& c = GetParam();
  const std::vector<std::uint8_t> before = Page0();
  for (int key : c.keys) platform.PushKey(key);
  int x = c.x, y = c.y;
  Show(x, y);
  EXPECT_EQ(x, c.expectedX);
  EXPECT_EQ(y, c.expectedY);
  EXPECT_TRUE(SameScreen(before, Page0()));
  EXPECT_EQ(transcript.boxes.size(), 1u);  // once, however often it was drawn
}

// A horizontal step is 20 pixels and a vertical one 10. 'M' moves right because its character code
// is 77, the scan code of the right arrow. In the last two cases the box is first pushed inside:
// centre y 10 becomes 17, and one step down gives 27; x 630 becomes 613, and one step left gives
// 593.
INSTANTIATE_TEST_SUITE_P(
    MessageBox, MessageBoxKeys,
    ::testing::Values(
        ArrowCase{"Enter alone", 310, 207, {kEnter}, 310, 207},
        ArrowCase{"right", 310, 207, {kExtended, 77, kEnter}, 330, 207},
        ArrowCase{"left", 310, 207, {kExtended, 75, kEnter}, 290, 207},
        ArrowCase{"up", 310, 207, {kExtended, 72, kEnter}, 310, 197},
        ArrowCase{"down twice", 310, 207, {kExtended, 80, kExtended, 80, kEsc}, 310, 227},
        ArrowCase{"ordinary keys give their character", 310, 207, {'M', kEnter}, 330, 207},
        ArrowCase{"other keys are ignored", 310, 207, {'x', kExtended, 59, kEnter}, 310, 207},
        ArrowCase{"no left move near the left edge", 60, 207, {kExtended, 75, kEnter}, 60, 207},
        ArrowCase{"no right move near the right edge", 579, 207, {kExtended, 77, kEnter}, 579, 207},
        // A move starts from where the box is seen, not from where it was asked for.
        ArrowCase{"a box pushed down from the top", 30, 10, {kExtended, 80, kEnter}, 30, 27},
        ArrowCase{"a box pushed left from the right edge", 630, 207, {kExtended, 75, kEnter}, 593, 207}),
    [](const ::testing::TestParamInfo<ArrowCase>& test) {
      // GoogleTest accepts only letters, digits and underscores in a test name, so blanks are
      // dropped: "down twice" becomes "downtwice". Names must still differ after that. The cast is
      // needed because isalnum is undefined for negative values.
      std::string name;
      for (const char* p = test.param.name; *p != 0; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST_F(MessageBoxTest, DraggingWithTheLeftButtonMovesTheBox) {
  // The box of "Hello" at (310, 207) is (284, 190)-(336, 224).
  int x = 310, y = 207;
  const std::vector<std::uint8_t> before = Page0();
  // The background pixel from before the box opened, for comparing single points during the drag.
  const auto original = [&](int px, int py) { return before[platform::Framebuffer::IndexOf(px, py)]; };
  bool boxGone = false;
  int outlinePixels = 0;
  bool onlyOutline = true;
  InStages({
      [&] {
        platform.PushMouse(300, 200, 0);
        platform.PushMouse(300, 200, 1);  // inside the box
        platform.PushMouse(330, 220, 1);
      },
      [&] {
        // While the button is held the box is gone and a dotted outline in
        // colour 4 follows the pointer: (314, 210)-(366, 244).
        boxGone = Pixel(290, 195) == original(290, 195);
        // The pointer has moved by (30, 20), and so has the outline. It is drawn by exclusive or
        // with colour 4, so each pixel of the top edge is either the background xor 4 or the
        // background itself. The edge is 53 pixels long, and a solid line would count them all.
        for (int px = 314; px <= 366; ++px) {
          if (Pixel(px, 210) == (original(px, 210) ^ 4))
            ++outlinePixels;
          else if (Pixel(px, 210) != original(px, 210))
            onlyOutline = false;
        }
        platform.PushMouse(360, 240, 0);
      },
      [&] { platform.PushKey(kEnter); },
  });
  Show(x, y);
  // From the press at (300, 200) to the release at (360, 240) is (60, 40), added to the centre
  // (310, 207).
  EXPECT_EQ(x, 370);
  EXPECT_EQ(y, 247);
  EXPECT_TRUE(boxGone);
  EXPECT_GT(outlinePixels, 10);
  EXPECT_LT(outlinePixels, 53);  // dotted, not solid
  EXPECT_TRUE(onlyOutline);
  EXPECT_TRUE(SameScreen(before, Page0()));
  EXPECT_EQ(transcript.boxes.size(), 1u);
}

TEST_F(MessageBoxTest, TheRightButtonInsideTheBoxClosesIt) {
  int x = 310, y = 207;
  const std::vector<std::uint8_t> before = Page0();
  bool stillOpen = false;
  InStages({[&] {
              platform.PushMouse(100, 100, 0);
              platform.PushMouse(100, 100, 2);  // outside: ignored
            },
            [&] {
              stillOpen = Pixel(300, 207) == kBack;
              // The button comes up before the pointer goes inside, so the box is closed by a new
              // press there.
              platform.PushMouse(100, 100, 0);
              platform.PushMouse(310, 207, 2);
            },
            [&] { platform.PushMouse(310, 207, 0); }});
  Show(x, y);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(x, 310);
  EXPECT_EQ(y, 207);
  EXPECT_TRUE(SameScreen(before, Page0()));
}

TEST_F(MessageBoxTest, TheScreenAndEveryDrawingSettingAreRestored) {
  // Values unlike the usual ones, so that a setting left over from drawing the box is noticed. The
  // box is moved twice to put several redraws between saving and restoring.
  graphics.SetColor(7);
  graphics.SetFillStyle(FillPattern::CloseDot, 5);
  graphics.SetLineStyle(LineStyle::Dotted);
  graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Bottom);
  graphics.SetViewPort(10, 20, 200, 300, false);
  const std::vector<std::uint8_t> before = Page0();
  for (int key : {kExtended, 77, kExtended, 80, kEnter}) platform.PushKey(key);
  int x = 310, y = 207;
  Show(x, y);
  EXPECT_TRUE(SameScreen(before, Page0()));
  EXPECT_EQ(graphics.GetColor(), 7);
  EXPECT_EQ(graphics.GetFillSettings().pattern, FillPattern::CloseDot);
  EXPECT_EQ(graphics.GetFillSettings().colour, 5);
  EXPECT_EQ(graphics.GetLineStyle(), LineStyle::Dotted);
  EXPECT_EQ(graphics.GetWriteMode(), WriteMode::Copy);
  EXPECT_EQ(graphics.GetTextSettings().horizontal, HorizontalJustify::Centre);
  EXPECT_EQ(graphics.GetTextSettings().vertical, VerticalJustify::Bottom);
  const ViewPort v = graphics.GetViewSettings();
  EXPECT_EQ(v.x1, 10);
  EXPECT_EQ(v.y2, 300);
  EXPECT_FALSE(v.clip);
  EXPECT_TRUE(mouse.CursorVisible());
}

TEST_F(MessageBoxTest, ABoxWiderThanTheScreenDoesNotBreakAnything) {
  const std::vector<std::uint8_t> before = Page0();
  platform.PushKey(kEsc);
  int x = 320, y = 175;
  // 300 characters need 2400 pixels, so no shift can bring this box inside the screen. It must
  // still close on Esc and leave the background as it was.
  MessageBox(toolkit, x, y, kText, kBack, std::string(300, 'W'), "", "");
  EXPECT_TRUE(SameScreen(before, Page0()));
}

}  // namespace
}  // namespace quorix::gui::testing
