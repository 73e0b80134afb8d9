#include "base/fifo.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace quorix::base {
namespace {

// Pushes and takes in an uneven rhythm, so that the front is moved down many
// times, and compares every look with the standard library's queue.
TEST(Fifo, KeepsTheOrderOfAStandardQueueWhileItsFrontMovesDown) {
  Fifo<std::string> fifo;
  std::deque<std::string> expected;
  int next = 0;
  for (int round = 0; round < 200; ++round) {
    for (int push = 0; push < round % 7; ++push) {
      fifo.push_back(std::to_string(next));
      expected.push_back(std::to_string(next));
      ++next;
    }
    for (int take = 0; take < round % 5 && !expected.empty(); ++take) {
      ASSERT_EQ(fifo.front(), expected.front());
      fifo.pop_front();
      expected.pop_front();
    }
    ASSERT_EQ(fifo.size(), expected.size());
    ASSERT_EQ(fifo.empty(), expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(fifo[i], expected[i]) << "round " << round;
  }
  fifo.clear();
  EXPECT_TRUE(fifo.empty());
  fifo.push_back("after");
  EXPECT_EQ(fifo.front(), "after");
  EXPECT_EQ(fifo.size(), 1u);
}

}  // namespace
}  // namespace quorix::base
