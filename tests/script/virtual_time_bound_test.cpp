/*
 * Checks the upper limit of virtual time worked out from a parsed script. It starts from a fixed
 * margin; a comment adds nothing, a repeated key counts once per press (40 for "@key Enter 40"),
 * and a @wait adds its own milliseconds without the charge for a line.
 */
#include "app/script/virtual_time_bound.h"

#include <gtest/gtest.h>

#include "app/script/script_parser.h"

namespace quorix::script {
namespace {

TEST(VirtualTimeBound, AMarginAMinuteForEachLineAndEveryWait) {
  const struct {
    const char* script;
    std::int64_t bound;
  } cases[] = {
      {"", kBoundMarginMs},
      {"@# only a comment\n", kBoundMarginMs},
      {"dir\nver\n@screen\n", kBoundMarginMs + 3 * kBoundPerLineMs},
      {"@key Enter 40\n", kBoundMarginMs + 40 * kBoundPerLineMs},
      {"@wait 86400000\ndir\n", kBoundMarginMs + 86'400'000 + kBoundPerLineMs},
  };
  for (const auto& c : cases) {
    const ParsedScript parsed = ParseScript(c.script);
    ASSERT_TRUE(parsed.errors.empty()) << c.script;
    EXPECT_EQ(VirtualTimeBound(parsed.steps), c.bound) << c.script;
  }
}

}  // namespace
}  // namespace quorix::script
