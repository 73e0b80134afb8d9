/*
 * Checks the menu table in two ways: by walking MenuItems() in order and by looking up single
 * entries with FindMenuItem. An entry is known by its menu and number together, as numbers start
 * again at 1 in each menu. The expected counts, the total and the separators' numbers are written
 * out here, so adding or moving an item means changing them too.
 */
#include "shell/menu_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace quorix::shell {
namespace {

TEST(MenuTable, EveryMenuHoldsItsItemsNumberedFromOneWithoutGaps) {
  const int expectedCounts[] = {4, 4, 11, 3, 9, 14};
  int menuNumber = 0;
  int expectedNumber = 0;
  std::set<std::pair<int, int>> seen;
  for (const MenuItem& item : MenuItems()) {
    if (item.menu != menuNumber) {
      ASSERT_EQ(item.menu, menuNumber + 1) << "menus come in bar order";
      // A menu's count is checked when the next menu begins, so the last menu has its check after
      // the loop.
      if (menuNumber > 0) {
        EXPECT_EQ(expectedNumber, expectedCounts[menuNumber - 1]) << "menu " << menuNumber;
      }
      menuNumber = item.menu;
      expectedNumber = 0;
    }
    EXPECT_EQ(item.number, ++expectedNumber) << item.text;
    EXPECT_LE(item.text.size(), 16u) << item.text;
    EXPECT_TRUE(seen.insert({item.menu, item.number}).second);
    // Compares addresses: the lookup must return the table's own entry, not an equal copy.
    EXPECT_EQ(FindMenuItem(item.menu, item.number), &item);
  }
  EXPECT_EQ(menuNumber, 6);
  EXPECT_EQ(expectedNumber, expectedCounts[5]);
  EXPECT_EQ(seen.size(), 45u);  // 4 + 4 + 11 + 3 + 9 + 14
}

TEST(MenuTable, QuitAndOffAreDifferentItemsThoughBothAreNumberTwo) {
  const MenuItem* quit = FindMenuItem(menu::kQuorix, menu::kQuit);
  const MenuItem* off = FindMenuItem(menu::kState, menu::kStateOff);
  ASSERT_NE(quit, nullptr);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(quit->text, "Quit");
  EXPECT_EQ(off->text, "Off");
  EXPECT_NE(quit->command, off->command);
  EXPECT_EQ(FindMenuItem(menu::kQuorix, -1), nullptr);
  EXPECT_EQ(FindMenuItem(7, 1), nullptr);
  // One past the 14 items of the Help menu.
  EXPECT_EQ(FindMenuItem(menu::kHelp, 15), nullptr);
}

TEST(MenuTable, TheHelpSeparatorsAreSixteenBoxLinesAroundAWord) {
  const struct {
    int number;
    std::string word;
    // The number of line characters left of the word; the rest follow it. For "Usage" that is 5 +
    // 5 letters + 6 = 16.
    std::size_t before;
  } separators[] = {{2, "Usage", 5}, {6, "Commands", 3}, {9, "Main Menu", 3}};
  for (const auto& s : separators) {
    const std::string_view text = FindMenuItem(menu::kHelp, s.number)->text;
    ASSERT_EQ(text.size(), 16u) << s.word;
    EXPECT_EQ(text.substr(s.before, s.word.size()), s.word);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i < s.before || i >= s.before + s.word.size()) {
        EXPECT_EQ(text[i], '\xC4') << s.word << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace quorix::shell
