#include "virus/catalogue_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace quorix::virus {
namespace {

std::vector<std::string_view> Views(const std::vector<std::string>& names) {
  return {names.begin(), names.end()};
}

// The names in the order found, each with its file position so that the
// order of equal names shows.
std::vector<std::string> Ordered(const std::vector<std::string>& names, const NameOrdering& o) {
  std::vector<std::string> out;
  for (const auto at : o.order) out.push_back(names[at] + "#" + std::to_string(at));
  return out;
}

TEST(CatalogueOrder, NamesGoByCharacterCodeAndTheShorterFirst) {
  struct Case {
    std::string a, b;
    bool aFirst;
  } const cases[] = {
      {"Abc", "Abd", true},     {"Abd", "Abc", false},   // the last character decides
      {"Abc", "Abcd", true},    {"Abcd", "Abc", false},  // a beginning goes first
      {"Zebra", "apple", true},                          // upper case before lower case
      {"A b", "Ab", true},                               // a blank before a visible character
      {"Ab ", "Ab", false},                              // trailing blanks count
      {"Ab", "Ab\x80", true},   {"Az", "A\xE9", true},   // codes above 127 go last
      {"", "A", true},          {"Same", "Same", false},
  };
  for (const auto& c : cases) EXPECT_EQ(NameGoesBefore(c.a, c.b), c.aFirst) << c.a << " / " << c.b;
}

TEST(CatalogueOrder, BothOrdersFollowTheInsertionRule) {
  struct Case {
    std::string why;
    std::vector<std::string> names;
    std::vector<std::string> order;
  } const cases[] = {
      {"already in order", {"A", "B", "C"}, {"A#0", "B#1", "C#2"}},
      {"reversed: each becomes the new head", {"C", "B", "A"}, {"A#2", "B#1", "C#0"}},
      {"a name before the last insertion point restarts at the head",
       {"M", "N", "O", "B", "P", "A"},
       {"A#5", "B#3", "M#0", "N#1", "O#2", "P#4"}},
      {"equal names keep their file order", {"X", "A", "X", "A", "X"}, {"A#1", "A#3", "X#0", "X#2", "X#4"}},
      {"differ only in the last character",
       {"Virus2", "Virus1", "Virus3"},
       {"Virus1#1", "Virus2#0", "Virus3#2"}},
      {"a beginning of another name goes before it",
       {"Stoned II", "Stoned", "Stone"},
       {"Stone#2", "Stoned#1", "Stoned II#0"}},
      {"one name", {"Only"}, {"Only#0"}},
      {"none", {}, {}},
  };
  for (const auto& c : cases) {
    const auto names = Views(c.names);
    EXPECT_EQ(Ordered(c.names, InsertionOrder(names)), c.order) << c.why;
    EXPECT_EQ(Ordered(c.names, CatalogueOrder(names)), c.order) << c.why;
  }
}

TEST(CatalogueOrder, TheFastOrderIsTheInsertionOrderOnShuffledLists) {
  std::mt19937 random(8);
  for (int round = 0; round < 20; ++round) {
    // Few distinct names, so there are many equal ones whose order matters;
    // a NUL character is one of them, the byte a short name's kept beginning is padded with.
    std::vector<std::string> names;
    for (int i = 0; i < 500; ++i) {
      std::string name;
      const int length = static_cast<int>(random() % 4);
      for (int k = 0; k < length; ++k) name += std::string("Ab \x90\0", 5)[random() % 5];
      names.push_back(name);
    }
    const auto views = Views(names);
    EXPECT_EQ(CatalogueOrder(views).order, InsertionOrder(views).order) << "round " << round;
  }
}

// The fast order keeps a name's first characters beside it (the 22 a list
// name can have and a few more); names that agree there, longer and shorter
// ones, are still ordered by all of theirs, a NUL character included.
TEST(CatalogueOrder, NamesAlikeInTheirFirst22CharactersFollowTheRuleToo) {
  std::mt19937 random(22);
  const std::string common(20, 'V');
  const std::string characters("a \xE9\0", 4);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) {
      std::string name = common;
      const int extra = static_cast<int>(random() % 10);  // 20 to 29 characters
      for (int k = 0; k < extra; ++k) name += characters[random() % characters.size()];
      names.push_back(name);
    }
    const auto views = Views(names);
    EXPECT_EQ(CatalogueOrder(views).order, InsertionOrder(views).order) << "round " << round;
  }
}

TEST(CatalogueOrder, AListInNameOrderCostsOneComparisonAName) {
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i) names.push_back("V" + std::to_string(10000 + i));
  const auto views = Views(names);
  EXPECT_EQ(CatalogueOrder(views).comparisons, names.size() - 1);
  // The rule compares with the insertion point and with the name after it;
  // the second name has no name after its insertion point yet.
  EXPECT_EQ(InsertionOrder(views).comparisons, 2 * names.size() - 3);
}

}  // namespace
}  // namespace quorix::virus
