#include "base/upper_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorix {
namespace {

TEST(UpperCase, OnlyAToZChange) {
  struct Case {
    std::string typed;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"dir a:", "DIR A:"},
      {"", ""},
      {"y", "Y"},
      {"Y", "Y"},
      {"@`az{[", "@`AZ{["},                // the neighbours of a, z, A and Z stay
      {"\x84\x94\x81x", "\x84\x94\x81X"},  // code page 437 letters stay as typed
  };
  for (const Case& c : cases) EXPECT_EQ(UpperCase(c.typed), c.expected) << c.typed;
}

}  // namespace
}  // namespace quorix
