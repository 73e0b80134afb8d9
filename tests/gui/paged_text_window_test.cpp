/*
 * Exercises a window that shows one page of a linked chain of text pages, with a title bar, a
 * close box, two scroll buttons and a slider. The fixture builds three pages, and Show loads a
 * page before drawing it with the page total, which places the slider. Most checks read back
 * screen pixels, where colour 0 stands for the empty desktop. The click tests push mouse states
 * into the platform and compare the direction HandleClick returns; turning the page is left to the
 * caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/paged_text_window.h"
#include "gui/text_page.h"
#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

constexpr int kText = 3, kBack = 2;

// The Help window's place on the desktop.
class PagedWindowTest : public GuiTest {
 protected:
  PagedWindowTest() {
    for (int i = 1; i <= 3; ++i) {
      TextPage& page = pages.Append();
      page.SetLine(1, "Page " + std::to_string(i));
      // Longer than a row of the window can show, so the cut at the right edge is tested too.
      page.SetLine(2, std::string(40, 'x'));
    }
  }
  // The number must be that of an existing page: the last page's next points to itself, so the
  // walk would not end for a missing one.
  TextPage& Page(int number) {
    TextPage* page = pages.First();
    while (page->number != number) page = page->next;
    return *page;
  }
  void Show(int number) {
    window.LoadPage(Page(number));
    window.ShowPage(number, pages.Count());
  }

  TextPageChain pages;
  PagedTextWindow window{toolkit, 319, 232, 637, 347, kText, kBack, "Help"};
};

TEST(TextPageChain, LinksItsPagesWithTheEndsPointingToThemselves) {
  TextPageChain chain;
  TextPage& first = chain.Append();
  TextPage& second = chain.Append();
  TextPage& third = chain.Append();
  EXPECT_EQ(first.prev, &first);
  EXPECT_EQ(first.next, &second);
  EXPECT_EQ(second.prev, &first);
  EXPECT_EQ(third.next, &third);
  EXPECT_EQ(third.number, 3);
  EXPECT_EQ(third.prev, &second);
  // Longer than a line may be; what is stored has exactly kLineLength characters.
  third.SetLine(1, std::string(50, 'a'));
  EXPECT_EQ(third.Line(1).size(), TextPage::kLineLength);
}

TEST_F(PagedWindowTest, PlacesTextAreaAndButtonsAroundTheFrame) {
  EXPECT_EQ(window.Rows(), 11);
  EXPECT_EQ(window.Columns(), 37);
  const auto rect = [](const HotRect& r) { return std::vector<int>{r.x1, r.y1, r.x2, r.y2}; };
  // Corners are inclusive, so each box is 11 pixels square. The track shares its first and last
  // pixel rows, 242 and 337, with the two buttons.
  EXPECT_EQ(rect(window.CloseBox()), (std::vector<int>{592, 232, 602, 242}));
  EXPECT_EQ(rect(window.UpButton()), (std::vector<int>{627, 232, 637, 242}));
  EXPECT_EQ(rect(window.DownButton()), (std::vector<int>{627, 337, 637, 347}));
  EXPECT_EQ(rect(window.ScrollTrack()), (std::vector<int>{627, 242, 637, 337}));
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(AllOf(319, 232, 637, 347, 0));  // nothing drawn yet
}

TEST_F(PagedWindowTest, TheSliderMarksPageTwoOfThreeInTheMiddleOfTheTrack) {
  Show(2);
  ASSERT_NE(window.Slider(), nullptr);
  const Sprite& slider = *window.Slider();
  // 242 + 3/6 * (337 - 242) = 289.5, rounded to 290.
  EXPECT_EQ(slider.X(), 632);
  EXPECT_EQ(slider.Y(), 290);
  EXPECT_EQ(slider.W(), 8);  // 9 pixels inside the outline of the 11-pixel track
  // Integer division gives 31 - 2 = 29. Like W, H is one less than the pixel count, so the slider
  // covers 30 rows, 276 to 305 around the centre 290.
  EXPECT_EQ(slider.H(), 95 / 3 - 2);
  EXPECT_EQ(window.SliderPages(), 3);
  // A solid slider in the window colour on the dotted track.
  EXPECT_TRUE(AllOf(628, 290 - 14, 636, 290 + 15, kBack));
  // Rows 245 to 270 lie above the slider; finding both colours there shows the dots of the track.
  EXPECT_TRUE(AnyOf(628, 245, 636, 270, 0));
  EXPECT_TRUE(AnyOf(628, 245, 636, 270, kBack));
  EXPECT_TRUE(AllOf(627, 243, 627, 336, kText));  // the track's outline

  Show(1);
  EXPECT_EQ(window.Slider()->Y(), 258);       // 242 + 95/6 rounded
  // Rows 300 to 305 were under the slider of page two. The slider of page one ends at 258 + 15 =
  // 273, so dots of colour 0 must be back here.
  EXPECT_TRUE(AnyOf(628, 300, 636, 305, 0));  // the track shows again where it was
}

TEST_F(PagedWindowTest, ShowsThePageTextWithAtMostColumnsMinusOneCharactersARow) {
  Show(1);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.RowText(1), "Page 1");
  EXPECT_EQ(window.RowText(2), std::string(36, 'x'));
  EXPECT_EQ(window.RowText(3), "");
  // The text area is at (322, 242): row 2 shows 36 characters, the 37th cell stays empty.
  EXPECT_TRUE(AnyOf(323, 252, 330, 259, kText));
  // The 37th cell spans x 611 to 618 and has only the background colour, although the line has 40
  // characters.
  EXPECT_TRUE(AllOf(323 + 36 * 8, 252, 323 + 37 * 8 - 1, 259, kBack));
  // The title is centred in the title bar, drawn in the window colour on the text colour.
  EXPECT_TRUE(AnyOf(440, 233, 500, 240, kBack));
  EXPECT_TRUE(AllOf(319, 243, 319, 347, kBack));
}

TEST_F(PagedWindowTest, AHiddenWindowIsDrawnCompletelyByTheNextShowPage) {
  Show(2);
  const std::vector<std::uint8_t> shown = Page0();
  // Page three puts other text and another slider position on the screen, so anything left over
  // from it would make the final comparison fail.
  Show(3);
  window.Hide();
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(AllOf(319, 232, 637, 347, 0));
  Show(2);
  EXPECT_TRUE(SameScreen(shown, Page0()));
}

TEST_F(PagedWindowTest, ANewTitleRedrawsTheWindow) {
  Show(1);
  // No ShowPage follows: SetTitle itself has to leave the window drawn with the page it had.
  window.SetTitle("Info");
  EXPECT_EQ(window.Title(), "Info");
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.RowText(1), "Page 1");
  // The first cell of row 1, where the P of the page text stands.
  EXPECT_TRUE(AnyOf(323, 243, 330, 250, kText));
}

// One click and its outcome: result is -1 for a page back, +1 for a page forward and 0 for
// neither, and visibleAfter is false only when the click closes the window.
struct ClickCase {
  const char* name;
  int x, y;
  std::uint8_t buttons;
  int result;
  bool visibleAfter;
};

// GoogleTest finds this by its name and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class PagedWindowClick : public PagedWindowTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PagedWindowClick, GivesTheDirectionOfTheButton) {
  const ClickCase& c = GetParam();
  Show(1);
  platform.PushMouse(c.x, c.y, c.buttons);
  // The release at the same place completes the click.
  platform.PushMouse(c.x, c.y, 0);
  EXPECT_EQ(window.HandleClick(), c.result);
  EXPECT_EQ(window.Visible(), c.visibleAfter);
  if (!c.visibleAfter) {
    EXPECT_TRUE(AllOf(319, 232, 637, 347, 0));
  }
}

// The downEdge case hits the corner pixel shared by track and button, which has to count as the
// button. The last two cases hit a scroll button with values other than 1 and must do nothing.
INSTANTIATE_TEST_SUITE_P(
    PagedTextWindow, PagedWindowClick,
    ::testing::Values(ClickCase{"up", 632, 237, 1, -1, true}, ClickCase{"down", 632, 342, 1, +1, true},
                      ClickCase{"downEdge", 627, 337, 1, +1, true}, ClickCase{"close", 597, 237, 1, 0, false},
                      ClickCase{"track", 632, 290, 1, 0, true}, ClickCase{"text", 400, 300, 1, 0, true},
                      ClickCase{"rightButton", 632, 237, 2, 0, true},
                      ClickCase{"bothButtons", 632, 342, 3, 0, true}),
    [](const ::testing::TestParamInfo<ClickCase>& test) { return std::string(test.param.name); });

TEST_F(PagedWindowTest, AHiddenWindowIgnoresClicks) {
  Show(1);
  window.Hide();
  // The same point gives +1 while the window is visible.
  platform.PushMouse(632, 342, 1);
  platform.PushMouse(632, 342, 0);
  EXPECT_EQ(window.HandleClick(), 0);
  EXPECT_TRUE(AllOf(319, 232, 637, 347, 0));
}

TEST_F(PagedWindowTest, DoneLeavesTheScreenClear) {
  Show(2);
  window.Done();
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(window.Slider(), nullptr);
  EXPECT_TRUE(AllOf(319, 232, 637, 347, 0));
}

}  // namespace
}  // namespace quorix::gui::testing
