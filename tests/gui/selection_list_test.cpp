/*
 * Checks the pop-up list that lets the user choose one of several texts by keys or mouse.
 * PickFromSelection splits long lists into pages joined by "more..." lines and returns the chosen
 * text, or an empty one if nothing was chosen; PickLine also switches check boxes in the caller's
 * rows. Both block until a choice is made, so input is queued before the call or in stages during
 * it. The transcript records each list as it is drawn, which lets the tests follow the pages
 * without reading pixels.
 */
#include "gui/selection_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kScanDown;
using platform::key::kScanUp;

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Virus " + std::to_string(i));
  return names;
}

// The lines of a list as shown, trailing empty lines left out.
std::vector<std::string> Shown(const std::vector<std::string>& lines) {
  std::vector<std::string> shown = lines;
  while (!shown.empty() && shown.back().empty()) shown.pop_back();
  return shown;
}

class SelectionListTest : public GuiTest {
 protected:
  // The pattern makes a background that is not restored visible in SameScreen.
  SelectionListTest() { FillWithPattern(screen); }
  // A negative number stands for an extended key with that scan code, a positive one for an
  // ordinary key. Both kinds can so be mixed in one list.
  void Keys(std::initializer_list<int> keys) {
    for (int key : keys) {
      if (key < 0) {
        platform.PushExtendedKey(-key);
      } else {
        platform.PushKey(key);
      }
    }
  }
  // The middle of the line, so that small changes to the line's edges do not turn a hit into a
  // miss.
  Point LinePoint(int line) const {
    const ViewRect r = list.LineRect(line);
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
  }

  SelectionList list{toolkit, 1, 2, 30, 11};
};

TEST_F(SelectionListTest, FifteenEntriesFitOnOnePage) {
  const auto names = Names(15);
  Keys({-kScanUp, kEnter});  // up from line 1 wraps to line 15
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "Virus 15");
  ASSERT_EQ(transcript.lists.size(), 1u);
  EXPECT_EQ(Shown(transcript.lists[0]), names);
}

TEST_F(SelectionListTest, SixteenEntriesArePagedWithMoreBothWays) {
  const auto names = Names(16);
  // Page 1: "more..." on line 15; page 2: back by its line 1, forward
  // again, then the second of its names.
  Keys({-kScanUp, kEnter, kEnter, -kScanUp, kEnter, -kScanDown, -kScanDown, kEnter});
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "Virus 16");
  ASSERT_EQ(transcript.lists.size(), 4u);
  std::vector<std::string> first(names.begin(), names.begin() + 14);
  first.push_back("more...");
  const std::vector<std::string> second{"more...", "Virus 15", "Virus 16"};
  EXPECT_EQ(Shown(transcript.lists[0]), first);
  EXPECT_EQ(Shown(transcript.lists[1]), second);
  EXPECT_EQ(Shown(transcript.lists[2]), first);
  EXPECT_EQ(Shown(transcript.lists[3]), second);
}

// The 40 names are divided into 14, 13 and 13. The middle page loses two of its 15 lines to
// "more..." and holds names 15 to 27, so the last page begins with 28 behind its own "more...".
TEST_F(SelectionListTest, AMiddlePageHasMoreAtBothEnds) {
  const auto names = Names(40);
  Keys({-kScanUp, kEnter, -kScanUp, kEnter, kEsc});
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "");
  ASSERT_EQ(transcript.lists.size(), 3u);
  const auto& middle = transcript.lists[1];
  EXPECT_EQ(middle.front(), "more...");
  EXPECT_EQ(middle[1], "Virus 15");
  EXPECT_EQ(middle[13], "Virus 27");
  EXPECT_EQ(middle.back(), "more...");
  EXPECT_EQ(transcript.lists[2][1], "Virus 28");
}

TEST_F(SelectionListTest, OnlyTheCountedEntriesAreListed) {
  const auto names = Names(20);
  Keys({kEsc});
  EXPECT_EQ(list.PickFromSelection(names, 3), "");
  ASSERT_EQ(transcript.lists.size(), 1u);
  EXPECT_EQ(Shown(transcript.lists[0]), (std::vector<std::string>{"Virus 1", "Virus 2", "Virus 3"}));
  // No key is queued for this call: with a count of 0 it has to return without waiting.
  EXPECT_EQ(list.PickFromSelection(names, 0), "");
  EXPECT_EQ(transcript.lists.size(), 1u);  // nothing is shown for none
}

TEST_F(SelectionListTest, EscAClickOutsideAndAnEmptyLineGiveNothing) {
  const auto before = Page0();
  const auto names = Names(3);
  Keys({kEsc});
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "");
  platform.PushMouse(500, 300, 1);
  platform.PushMouse(500, 300, 0);
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "");
  Keys({-kScanDown, -kScanDown, -kScanDown, kEnter});
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "");
  EXPECT_TRUE(SameScreen(before, Page0()));
}

TEST_F(SelectionListTest, TheMouseChoosesTheLineItIsReleasedOn) {
  const auto names = Names(5);
  platform.PushMouse(LinePoint(2).x, LinePoint(2).y, 1);
  platform.PushMouse(LinePoint(4).x, LinePoint(4).y, 1);
  platform.PushMouse(LinePoint(4).x, LinePoint(4).y, 0);
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "Virus 4");
  // Pressed on a line, released outside: cancelled.
  platform.PushMouse(LinePoint(2).x, LinePoint(2).y, 1);
  platform.PushMouse(400, LinePoint(2).y, 1);
  platform.PushMouse(400, LinePoint(2).y, 0);
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "");
}

TEST_F(SelectionListTest, CheckBoxesSwitchAndOkEndsTheDialogue) {
  std::vector<std::string> rows{" Please select", "[ ] Stealth", "[X] Resident", "Ok"};
  // Stealth on, Resident off, Stealth off again, a blank-led line goes on, then Ok.
  Keys({-kScanDown, kEnter, -kScanDown, -kScanDown, kEnter, -kScanDown, kEnter, kEnter, -kScanDown,
        -kScanDown, -kScanDown, kEnter});
  EXPECT_EQ(list.PickLine(rows, rows.size()), "Ok");
  EXPECT_EQ(rows[1], "[ ] Stealth");
  EXPECT_EQ(rows[2], "[ ] Resident");
  // The first drawing and one after each of the four Enters before Ok: three switches and the
  // blank-led heading. PickLine changes the boxes in rows itself, so the caller reads the settings
  // there.
  ASSERT_EQ(transcript.lists.size(), 5u);
  EXPECT_EQ(transcript.lists[1][1], "[X] Stealth");
  EXPECT_EQ(transcript.lists[2][2], "[ ] Resident");
}

TEST_F(SelectionListTest, PickFromSelectionHasNoCheckBoxes) {
  const std::vector<std::string> names{"[ ] Stealth", " blank"};
  // The first Enter is for the first call; the step down and the second Enter are left in the
  // queue for the other. Both texts would keep PickLine going, but here they are chosen like other
  // names.
  Keys({kEnter, -kScanDown, kEnter});
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "[ ] Stealth");
  EXPECT_EQ(list.PickFromSelection(names, names.size()), " blank");
}

TEST_F(SelectionListTest, LinesAreCutTo22Characters) {
  const std::vector<std::string> names{"ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
  Keys({kEnter});
  // A to V are 22 letters. The cut text is what comes back, not the full entry, so a caller cannot
  // look the result up among longer names.
  EXPECT_EQ(list.PickFromSelection(names, names.size()), "ABCDEFGHIJKLMNOPQRSTUV");
}

// Line k's label (its bar one pixel around the text) sits at the corner of
// its item rectangle: the highlight of an empty line covers the rows from one
// above the rectangle's top to the text's last row, and the last line stays
// inside the list's border.
TEST_F(SelectionListTest, EachLineIsDrawnAtItsItemRectangle) {
  const std::vector<std::string> names{"Virus 1"};
  // With a single name these three lines are empty, so the highlight is a plain bar and AllOf can
  // expect one colour.
  const int lines[] = {2, 8, 15};
  const auto highlight = [&](int line) {
    for (int i = 1; i < line; ++i) Keys({-kScanDown});
  };
  std::vector<std::vector<std::uint8_t>> shown;
  std::vector<std::function<void()>> stages;
  for (std::size_t k = 0; k < std::size(lines); ++k) {
    // k is captured by value because the stage runs after the loop has ended. Each stage keeps the
    // screen, closes its list with Esc and queues the steps for the list of the next call.
    stages.push_back([&, k] {
      shown.push_back(Page0());
      Keys({kEsc});
      if (k + 1 < std::size(lines)) highlight(lines[k + 1]);
    });
  }
  InStages(stages);
  // The first list has no stage before it, so its steps are queued here.
  highlight(lines[0]);
  for (std::size_t k = 0; k < std::size(lines); ++k)
    EXPECT_EQ(list.PickFromSelection(names, names.size()), "");
  ASSERT_EQ(shown.size(), std::size(lines));
  for (std::size_t k = 0; k < std::size(lines); ++k) {
    const int line = lines[k];
    SCOPED_TRACE(line);
    // The kept page is put back on the screen, since AllOf reads its pixels from there.
    screen.PageToDraw(0) = shown[k];
    const ViewRect r = list.LineRect(line);
    EXPECT_EQ(r.y1, list.Rect().y1 + 1 + 9 * (line - 1));
    const int left = r.x1 - 1, right = r.x1 + 8 * 22 - 1;
    EXPECT_TRUE(AllOf(left, r.y1 - 1, right, r.y1 + 7, 1));
    EXPECT_TRUE(AllOf(left, r.y1 + 8, right, r.y1 + 8, 2));
    // Left of the bar the background; its last row is the border's on line 15.
    EXPECT_TRUE(AllOf(left - 1, r.y1, left - 1, r.y1 + 6, 2));
    EXPECT_LE(r.y1 + 7, list.Rect().y2 - 1);
  }
}

// The list covers 182 x 136 pixels, so the furthest corner is (639 - 181, 349 - 135) = (458, 214).
// 459 is pulled back by one, while negative positions are kept as they are.
TEST(SelectionListPosition, ThePositionIsCorrectedOnlyAtTheRightAndTheBottom) {
  struct Case {
    int x, y, shownX, shownY;
  };
  const Case cases[] = {
      {569, 220, 458, 214}, {30, 11, 30, 11}, {458, 214, 458, 214}, {-5, -3, -5, -3}, {459, 0, 458, 0}};
  for (const Case& c : cases) {
    FreshGui gui;
    SelectionList list{gui.toolkit, 1, 2, 0, 0};
    list.SetPosition(c.x, c.y);
    EXPECT_EQ(list.Rect().x1, c.shownX) << c.x << "," << c.y;
    EXPECT_EQ(list.Rect().y1, c.shownY) << c.x << "," << c.y;
    // The size stays the same in each case, so the list is shifted and not cut off at the edge.
    EXPECT_EQ(list.Rect().x2 - list.Rect().x1, 181);
    EXPECT_EQ(list.Rect().y2 - list.Rect().y1, 135);
  }
}

}  // namespace
}  // namespace quorix::gui::testing
