#include "base/aligned_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace quorix {
namespace {

TEST(AlignedNumber, PadsAsPrintfDoes) {
  const long long numbers[] = {0, 5, -5, 42, -42, 1986, -1986, 123456, LLONG_MAX, LLONG_MIN};
  for (const long long number : numbers) {
    for (int width = -7; width <= 7; ++width) {
      char blanks[32];
      char zeros[32];
      std::snprintf(blanks, sizeof blanks, "%*lld", width, number);
      EXPECT_EQ(AlignedNumber(number, width), blanks) << number << " width " << width;
      if (width < 0) continue;  // "%0*lld" with a negative width ignores the 0
      std::snprintf(zeros, sizeof zeros, "%0*lld", width, number);
      EXPECT_EQ(AlignedNumber(number, width, '0'), zeros) << number << " width " << width;
    }
  }
}

}  // namespace
}  // namespace quorix
