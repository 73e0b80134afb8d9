/*
 * Tests how rows that scrolled off the console are kept and viewed again. The first test drives
 * ScrollBack alone, where a positive Turn goes back and a negative one forward. The others run it
 * inside a ConsoleWindow: EditLine handles wheel and keys, while stages of pushed input note the
 * view between the steps. What the console shows is compared as pixels with a second console that
 * simply wrote the expected rows.
 */
#include "gui/scroll_back.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/console_window.h"
#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

using platform::key::kEnter;
using platform::key::kScanViewBack;
using platform::key::kScanViewForward;

TEST(ScrollBack, KeepsTheLast200RowsWithTheLiveOnesAndTurnsNoFurther) {
  // The 16 live rows count towards the limit of 200, which leaves room for 184 kept ones.
  ScrollBack kept(16);
  for (int i = 1; i <= 300; ++i) kept.RowScrolledAway("row " + std::to_string(i));
  EXPECT_FALSE(kept.Turn(-1));  // the live view is as far forward as it goes
  // Asking for too much is cut to what is kept and still returns true, because the view moved.
  EXPECT_TRUE(kept.Turn(1000));
  EXPECT_EQ(kept.Back(), 200 - 16);
  // The oldest row kept is row 300 - 184 + 1.
  EXPECT_EQ(kept.RowInView(1).kept, "row 117");
  EXPECT_EQ(kept.RowInView(16).kept, "row 132");
  // 184 - 180 leaves the view 4 rows back: kept rows 297 to 300 fill the first four places and
  // live rows 1 to 12 the rest.
  EXPECT_TRUE(kept.Turn(-180));
  EXPECT_EQ(kept.RowInView(4).kept, "row 300");
  EXPECT_EQ(kept.RowInView(5).liveRow, 1);
  EXPECT_EQ(kept.RowInView(16).liveRow, 12);
  kept.Clear();
  EXPECT_TRUE(kept.Live());
  // Clear dropped the kept rows, so there is nothing to turn to.
  EXPECT_FALSE(kept.Turn(1));
}

class ConsoleScrollBackTest : public GuiTest {
 protected:
  ConsoleScrollBackTest() {
    console.ClearWindow();
    for (int i = 1; i <= 30; ++i) console.WriteLine("row " + std::to_string(i));
  }
  // The pixels of the console's rows from..to as a reference console shows the texts.
  std::vector<std::uint8_t> RowsAsShown(const std::vector<std::string>& texts, int from, int to) {
    FreshGui reference;
    ConsoleWindow other{reference.toolkit, 15, 35, 345, 182, 15, 3};
    other.ClearWindow();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i + 1 < texts.size()) {
        other.WriteLine(texts[i]);
      } else {
        // The last text goes out without a line end, because with 16 texts another one would
        // scroll the first row away.
        other.WriteText(texts[i]);
      }
    }
    return Band(reference.screen, from, to);
  }
  static std::vector<std::uint8_t> Band(const platform::Framebuffer& screen, int from, int to) {
    std::vector<std::uint8_t> pixels;
    // Rows are 9 pixels high from y = 36, so row 1 is 36 to 44 and row 16 begins at 171.
    for (int y = 36 + 9 * (from - 1); y < 36 + 9 * to; ++y)
      for (int x = 16; x <= 344; ++x) pixels.push_back(screen.Pixel(x, y));
    return pixels;
  }
  static std::vector<std::string> Rows(int first, int last) {
    std::vector<std::string> rows;
    for (int i = first; i <= last; ++i) rows.push_back("row " + std::to_string(i));
    return rows;
  }

  ConsoleWindow console{toolkit, 15, 35, 345, 182, 15, 3};
};

// 30 lines on 16 rows: rows 1 to 15 scrolled away. One notch turns the view
// back three rows; Shift+PgUp a page; typing returns to the live rows.
TEST_F(ConsoleScrollBackTest, TheWheelAndShiftPageUpTurnTheViewBackAndAKeyReturns) {
  const std::vector<std::uint8_t> live = Band(screen, 1, 16);
  std::vector<std::uint8_t> oneNotch, onePage, pageForward;
  // -1 is no possible view position, so a stage that did not run shows up in the checks.
  int backAfterNotch = -1, backAfterPage = -1, backAfterForward = -1;
  // The mark at the right end of the last row: the console's colours swapped.
  const auto marked = [&] { return Pixel(342, 171) == 15 && AnyOf(280, 172, 342, 178, 3); };
  bool markedBack = false, markedLive = true;
  // Each later stage first notes what the input of the stage before it did, then pushes the next
  // one. The checks wait until EditLine has returned.
  InStages({[&] { platform.PushWheel(100, 100, 1); },
            [&] {
              backAfterNotch = console.ViewBack();
              oneNotch = Band(screen, 1, 15);
              markedBack = marked();
              platform.PushExtendedKey(kScanViewBack);
            },
            [&] {
              backAfterPage = console.ViewBack();
              onePage = Band(screen, 1, 15);
              platform.PushExtendedKey(kScanViewForward);
            },
            [&] {
              backAfterForward = console.ViewBack();
              pageForward = Band(screen, 1, 15);
              markedLive = marked();
              platform.PushText("x");
              platform.PushKey(kEnter);
            }});
  std::string line;
  EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Enter);
  EXPECT_EQ(line, "x");
  EXPECT_EQ(backAfterNotch, 3);
  // The live view starts at row 16, so three rows back it starts at row 13. Only 15 of the 16 rows
  // are compared, since the mark covers part of the last one.
  EXPECT_EQ(oneNotch, RowsAsShown(Rows(13, 28), 1, 15));
  EXPECT_EQ(backAfterPage, 15);  // no further than what scrolled away
  EXPECT_EQ(onePage, RowsAsShown(Rows(1, 16), 1, 15));
  EXPECT_EQ(backAfterForward, 0);
  EXPECT_TRUE(markedBack);
  EXPECT_FALSE(markedLive);
  // Back at the live rows, the typed x in the row after row 30.
  EXPECT_EQ(console.ViewBack(), 0);
  // The live band holds 16 rows and pageForward 15, so only the front part is compared.
  EXPECT_EQ(pageForward, std::vector<std::uint8_t>(live.begin(), live.begin() + std::ssize(pageForward)));
  // The x was typed on row 16, and Enter scrolled it up to row 15.
  EXPECT_EQ(console.RowText(15), "x");
}

TEST_F(ConsoleScrollBackTest, TheWheelOutsideTheMonitorLeavesTheView) {
  console.SetWheelArea(ViewRect{10, 30, 350, 190});
  int back = -1;
  // The point (600, 300) lies outside the wheel area set above, so these two notches must not move
  // the view.
  InStages({[&] { platform.PushWheel(600, 300, 2); },
            [&] {
              back = console.ViewBack();
              platform.PushKey(kEnter);
            }});
  std::string line;
  EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Enter);
  EXPECT_EQ(back, 0);
}

TEST_F(ConsoleScrollBackTest, AClearedConsoleHasNothingToTurnBackTo) {
  // The fixture's 30 lines had left 15 rows to turn back to; clearing has to forget them too.
  console.ClearWindow();
  int back = -1;
  InStages({[&] { platform.PushExtendedKey(kScanViewBack); },
            [&] {
              back = console.ViewBack();
              platform.PushKey(kEnter);
            }});
  std::string line;
  EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Enter);
  EXPECT_EQ(back, 0);
}

}  // namespace
}  // namespace quorix::gui::testing
