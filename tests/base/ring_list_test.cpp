/*
 * Tests a list that shares ownership of its nodes but is walked through raw pointers. Values turns
 * such a walk into a vector, so order and length are compared together. The fixture keeps its own
 * share of each node, so raw pointers stay valid after a removal, and the last test counts
 * destructor runs to see when the final owner lets go.
 */
#include "base/ring_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorix::base {
namespace {

struct Item : RingNode {
  explicit Item(int v, int* freedCount = nullptr) : value(v), freed(freedCount) {}
  ~Item() override {
    if (freed != nullptr) ++*freed;
  }
  int value;
  int* freed;
};

std::vector<int> Values(const RingList<Item>& list) {
  std::vector<int> values;
  // The loop ends only because RingNext gives null after the last node instead of going round to
  // the first.
  for (Item* n = list.RingFirst(); n != nullptr; n = list.RingNext(n)) values.push_back(n->value);
  return values;
}

struct RingListTest : ::testing::Test {
  RingList<Item> list;
  std::shared_ptr<Item> a = std::make_shared<Item>(1);
  std::shared_ptr<Item> b = std::make_shared<Item>(2);
  std::shared_ptr<Item> c = std::make_shared<Item>(3);
};

TEST_F(RingListTest, AppendKeepsCreationOrderAndAddsANodeOnce) {
  EXPECT_TRUE(list.RingIsEmpty());
  EXPECT_EQ(list.RingFirst(), nullptr);
  list.RingAppend(a);
  list.RingAppend(b);
  list.RingAppend(c);
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.RingLast(), c.get());
  list.RingAppend(a);  // already in the list: no second entry
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
}

TEST_F(RingListTest, RemoveHandsTheNodeBackAndKeepsTheRingIntact) {
  list.RingAppend(a);
  EXPECT_EQ(list.RingRemove(a.get()), a);  // the only node
  EXPECT_TRUE(list.RingIsEmpty());

  list.RingAppend(a);
  list.RingAppend(b);
  list.RingAppend(c);
  EXPECT_EQ(list.RingRemove(c.get()), c);  // the last of three: the second becomes last
  EXPECT_EQ(list.RingLast(), b.get());
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));

  // Never appended, so its removal must give null and leave 1, 2 as they were.
  Item stranger(9);
  EXPECT_EQ(list.RingRemove(&stranger), nullptr);
  EXPECT_EQ(list.RingRemove(c.get()), nullptr);  // no longer in it
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.RingNext(c.get()), nullptr);  // a removed node ends a walk
}

TEST(RingList, DisposeAllFreesOnlyWhatNobodyElseHolds) {
  int freed = 0;
  RingList<Item> list;
  auto held = std::make_shared<Item>(1, &freed);
  list.RingAppend(held);
  list.RingAppend(std::make_shared<Item>(2, &freed));
  list.RingAppend(std::make_shared<Item>(3, &freed));
  list.RingDisposeAll();
  EXPECT_TRUE(list.RingIsEmpty());
  // Items 2 and 3 had the list as their last owner; item 1 survives through held, and its reset
  // brings the count to 3.
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(held->value, 1);  // still valid for its holder
  held.reset();
  EXPECT_EQ(freed, 3);
}

}  // namespace
}  // namespace quorix::base
