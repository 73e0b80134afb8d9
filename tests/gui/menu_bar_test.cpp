#include "gui/menu_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kScanDown;
using platform::key::kScanLeft;
using platform::key::kScanRight;
using platform::key::kScanUp;

// The laboratory's six menus by their sizes: the titles and as many items.
const std::vector<MenuTexts>& Menus() {
  static const std::vector<MenuTexts> menus{
      {"QUORIX", {"About QUORIX", "Quit"}},
      {"State", {"On", "Off", "Cold boot", "Warm boot"}},
      {"Virus",
       {"Examples", "COM infecting", "EXE infecting", "Overlay infect.", "Command.Com", "Boot sector",
        "Resident", "Stealth", "Encryption", "All", "unknown"}},
      {"Settings", {"Trace Mode", "  Red Coloring"}},
      {"Info",
       {"Virus", "Disinfection", "Main Memory", "Hard disk", "Disk 1", "Disk 2", "Disk 3", "Disk 4",
        "Disk 5"}},
      {"Help",
       {"Screen setup", "-----Usage------", "Mouse", "Keyboard", "Disks", "---Commands-----", "DOS commands",
        "Programs", "---Main Menu----", "QUORIX", "State", "Virus", "Settings", "Info"}},
  };
  return menus;
}

class MenuBarTest : public GuiTest {
 protected:
  MenuBarTest() {
    FillWithPattern(screen);
    bar.Draw();
  }
  // The centre of an item's rectangle, and of a title.
  Point ItemPoint(int menu, int item) const {
    const ViewRect r = bar.ItemRect(menu, item);
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
  }
  Point TitlePoint(int menu) const {
    const ViewRect r = bar.TitleRect(menu);
    return {(r.x1 + r.x2) / 2, 5};
  }
  void Press(Point p) { platform.PushMouse(p.x, p.y, 1); }
  void Release(Point p) { platform.PushMouse(p.x, p.y, 0); }
  struct Choice {
    int menu, item;
    bool operator==(const Choice&) const = default;
  };
  Choice Select() {
    Choice choice{0, 0};
    bar.Select(choice.menu, choice.item);
    return choice;
  }

  MenuBar bar{toolkit, 1, 2, Menus()};
};

TEST_F(MenuBarTest, TheBarAndItsPullDownsHaveTheirPlaces) {
  EXPECT_EQ(bar.Bar().x1, 0);
  EXPECT_EQ(bar.Bar().y2, 11);
  EXPECT_EQ(bar.Bar().x2, kScreenW - 1);
  const int titleStarts[] = {4, 69, 126, 183, 264, 313};
  for (int menu = 1; menu <= 6; ++menu) EXPECT_EQ(bar.TitleRect(menu).x1, titleStarts[menu - 1]) << menu;
  // Virus: 15 characters wide, 11 items of 9 rows.
  EXPECT_EQ(bar.DropRect(3).x1, 122);
  EXPECT_EQ(bar.DropRect(3).x2, 122 + 15 * 8 + 6);
  EXPECT_EQ(bar.DropRect(3).y2, 12 + 9 * 11 + 2);
  EXPECT_EQ(bar.ItemRect(3, 8).y1, 12 + 1 + 7 * 9);
  EXPECT_EQ(bar.ItemText(2, 1), "    On   ");
  EXPECT_EQ(bar.ItemCount(6), 14);
  EXPECT_EQ(Pixel(300, 11), 1);  // the line under the bar
  EXPECT_EQ(Pixel(600, 5), 2);
}

TEST(MenuBarKeys, TheKeyboardOpensTheFirstMenuAndTheArrowsWrap) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // negative: an extended key's scan code
    int menu, item;
  };
  const Case cases[] = {
      {"Enter", {kEnter}, 1, 1},
      {"left wraps to Help", {-kScanLeft, kEnter}, 6, 1},
      {"up wraps to the last item", {-kScanUp, kEnter}, 1, 2},
      {"right and down", {-kScanRight, -kScanDown, -kScanDown, kEnter}, 2, 3},
      {"down wraps to the first item", {-kScanDown, -kScanDown, kEnter}, 1, 1},
      {"a new menu starts at item 1", {-kScanDown, -kScanRight, -kScanRight, -kScanRight, kEnter}, 4, 1},
      {"Esc", {-kScanDown, kEsc}, -1, -1},
      {"other keys do nothing", {'x', -59, kEnter}, 1, 1},
  };
  for (const Case& c : cases) {
    FreshGui gui;
    MenuBar bar{gui.toolkit, 1, 2, Menus()};
    for (int key : c.keys) {
      if (key < 0) {
        gui.platform.PushExtendedKey(-key);
      } else {
        gui.platform.PushKey(key);
      }
    }
    int menu = 0, item = 0;
    bar.Select(menu, item);
    EXPECT_EQ(menu, c.menu) << c.what;
    EXPECT_EQ(item, c.item) << c.what;
  }
}

TEST_F(MenuBarTest, SelectLeavesTheScreenAsItFoundIt) {
  const auto before = Page0();
  platform.PushExtendedKey(kScanRight);
  platform.PushExtendedKey(kScanRight);
  platform.PushExtendedKey(kScanDown);
  platform.PushKey(kEsc);
  Select();
  EXPECT_TRUE(SameScreen(before, Page0()));
}

TEST_F(MenuBarTest, DraggingDownFromATitleChoosesTheItemReleasedOn) {
  Press(TitlePoint(3));
  Press(ItemPoint(3, 4));
  Press(ItemPoint(3, 8));
  Release(ItemPoint(3, 8));
  EXPECT_EQ(Select(), (Choice{3, 8}));
}

TEST_F(MenuBarTest, ReleasingBelowThePullDownChoosesNothing) {
  const auto before = Page0();
  Press(TitlePoint(3));
  Press(ItemPoint(3, 8));
  Press(Point{150, 200});
  Release(Point{150, 200});
  const Choice choice = Select();
  EXPECT_EQ(choice.menu, 3);
  EXPECT_EQ(choice.item, -1);
  EXPECT_TRUE(SameScreen(before, Page0()));
}

TEST_F(MenuBarTest, DraggingAlongTheBarOpensEachMenuInTurn) {
  Press(TitlePoint(1));
  Press(TitlePoint(2));
  Press(Point{150, 5});  // Virus
  Press(TitlePoint(4));
  Press(ItemPoint(4, 2));
  Release(ItemPoint(4, 2));
  EXPECT_EQ(Select(), (Choice{4, 2}));
}

TEST_F(MenuBarTest, ReleasingOnTheTitleLeavesTheMenuOpenForTheNextClick) {
  Press(TitlePoint(2));
  Release(TitlePoint(2));
  bool firstHighlighted = false;
  bool secondNormal = false;
  WhenWaiting([&] {
    const ViewRect first = bar.ItemRect(2, 1);
    const ViewRect second = bar.ItemRect(2, 2);
    firstHighlighted = Pixel(first.x1, first.y1 + 1) == 1;  // the highlight bar in the text colour
    secondNormal = Pixel(second.x1, second.y1 + 1) == 2;
    Press(ItemPoint(2, 3));
    Release(ItemPoint(2, 3));
  });
  EXPECT_EQ(Select(), (Choice{2, 3}));
  EXPECT_TRUE(firstHighlighted);
  EXPECT_TRUE(secondNormal);
}

TEST_F(MenuBarTest, AQuickClickOnATitleOpensItsMenu) {
  // The press was seen and released before the menu bar looked.
  Choice choice{0, 0};
  platform.PushKey(kEnter);
  bar.SelectWithMouse(choice.menu, choice.item, TitlePoint(5).x, TitlePoint(5).y);
  EXPECT_EQ(choice, (Choice{5, 1}));
  // A quick click beside the titles chooses nothing.
  bar.SelectWithMouse(choice.menu, choice.item, 600, 5);
  EXPECT_EQ(choice, (Choice{-1, -1}));
}

// Once a click has opened a menu, the highlight follows the pointer; Enter
// or a click chooses, a click outside chooses nothing. A pointer moved off
// the pull-down leaves the highlight where it was.
TEST_F(MenuBarTest, AnOpenMenuFollowsThePointer) {
  struct Case {
    const char* name;
    std::vector<Point> moves;  // with no button down, after the opening click
    bool clickAtLast;          // else Enter
    Choice choice;
    int highlighted;  // the item highlighted before the choice
  } const cases[] = {
      {"moved onto Stealth, Enter", {ItemPoint(3, 8)}, false, {3, 8}, 8},
      {"moved down and back up", {ItemPoint(3, 10), ItemPoint(3, 4)}, false, {3, 4}, 4},
      {"moved off the pull-down", {ItemPoint(3, 6), Point{400, 200}}, false, {3, 6}, 6},
      {"a click on the item under it", {ItemPoint(3, 2), ItemPoint(3, 5)}, true, {3, 5}, 5},
      {"a click outside", {ItemPoint(3, 5), Point{400, 200}}, true, {3, -1}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshGui gui;  // each case's input ends in a close of its own
    MenuBar menus{gui.toolkit, 1, 2, Menus()};
    menus.Draw();
    const auto press = [&](Point p, std::uint8_t buttons) { gui.platform.PushMouse(p.x, p.y, buttons); };
    press(TitlePoint(3), 1);
    press(TitlePoint(3), 0);
    for (const Point& p : c.moves) press(p, 0);
    std::vector<int> highlighted;
    bool looked = false;
    gui.platform.SetInputSource([&] {
      if (looked) return false;
      looked = true;
      for (int item = 1; item <= menus.ItemCount(3); ++item) {
        const ViewRect r = menus.ItemRect(3, item);
        if (gui.screen.Pixel(r.x1 - 1, r.y1 + 3) == 1) highlighted.push_back(item);  // the highlight bar
      }
      if (c.clickAtLast) {
        press(c.moves.back(), 1);
        press(c.moves.back(), 0);
      } else {
        gui.platform.PushKey(kEnter);
      }
      return true;
    });
    Choice choice{0, 0};
    menus.Select(choice.menu, choice.item);
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(highlighted, std::vector<int>{c.highlighted});
  }
}

// An item's label (its bar one pixel around the text) sits at the corner of
// its item rectangle, the highlight as the text.
TEST_F(MenuBarTest, EachItemIsDrawnAtItsItemRectangle) {
  struct Case {
    int menu, item;
  } const cases[] = {{1, 1}, {3, 1}, {3, 11}, {6, 14}};
  // The keyboard opens menu 1; each case's keys are queued before Select looks.
  const auto open = [&](const Case& c) {
    platform.PushExtendedKey(kScanLeft);
    for (int m = 0; m < c.menu; ++m) platform.PushExtendedKey(kScanRight);
    for (int i = 1; i < c.item; ++i) platform.PushExtendedKey(kScanDown);
  };
  std::vector<std::vector<std::uint8_t>> shown;
  std::vector<std::function<void()>> stages;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    stages.push_back([&, k] {
      shown.push_back(Page0());
      platform.PushKey(kEsc);
      if (k + 1 < std::size(cases)) open(cases[k + 1]);
    });
  }
  InStages(stages);
  open(cases[0]);
  for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(Select(), (Choice{-1, -1}));
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(::testing::Message() << c.menu << "," << c.item);
    screen.PageToDraw(0) = shown[k];
    const ViewRect r = bar.ItemRect(c.menu, c.item);
    const int width = static_cast<int>(bar.ItemText(c.menu, c.item).size()) * 8;
    const int left = r.x1 - 1, right = r.x1 + width - 1;
    // Highlighted: the bar in the text colour 1 with the text in 2.
    EXPECT_TRUE(AllOf(left, r.y1 - 1, right, r.y1 - 1, 1));
    EXPECT_TRUE(AllOf(left, r.y1 - 1, left, r.y1 + 7, 1));
    EXPECT_TRUE(AnyOf(r.x1, r.y1, right, r.y1 + 7, 2));
    EXPECT_TRUE(AllOf(left, r.y1 + 8, right, r.y1 + 8, 2));
    EXPECT_TRUE(AllOf(left - 1, r.y1, left - 1, r.y1 + 7, 2));
    EXPECT_TRUE(AllOf(right + 1, r.y1, right + 1, r.y1 + 7, 2));
  }
}

TEST_F(MenuBarTest, AMarkShowsInFrontOfTheItemUntilItIsCleared) {
  bar.SetMark(4, 1);
  EXPECT_EQ(bar.ItemText(4, 1), "> Trace Mode  ");
  // The open pull-down shows the mark; the second opening is queued with
  // the first one's end, so that nothing asks for input in between.
  const auto openSettings = [&] {
    for (int i = 0; i < 3; ++i) platform.PushExtendedKey(kScanLeft);
  };
  Choice choice{0, 0};
  std::vector<std::uint8_t> marked, cleared;
  InStages({[&] {
              marked = Page0();
              platform.PushKey(kEsc);
              openSettings();
            },
            [&] {
              cleared = Page0();
              platform.PushKey(kEsc);
            }});
  openSettings();
  bar.Select(choice.menu, choice.item);
  bar.ClearMark(4, 1);
  EXPECT_EQ(bar.ItemText(4, 1), "  Trace Mode  ");
  bar.Select(choice.menu, choice.item);
  ASSERT_EQ(marked.size(), cleared.size());
  // Only the first character cell of item 1 differs.
  const ViewRect r = bar.ItemRect(4, 1);
  int differing = 0;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] == cleared[i]) continue;
    ++differing;
    const int x = static_cast<int>(i % kScreenW), y = static_cast<int>(i / kScreenW);
    EXPECT_TRUE(x >= r.x1 && x < r.x1 + 8 && y >= r.y1 && y < r.y1 + 8) << x << "," << y;
  }
  EXPECT_GT(differing, 0);
}

}  // namespace
}  // namespace quorix::gui::testing
