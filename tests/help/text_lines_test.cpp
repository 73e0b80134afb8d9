/*
 * Checks how TextLines cuts a byte string into lines, by draining it through Next() and comparing
 * the collected texts with a table. The cases cover line ends, the 255-character limit and control
 * bytes that end a line's text early.
 */
#include "help/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorix::help {
namespace {

std::vector<std::string> AllLines(std::string_view contents) {
  TextLines lines(contents);
  std::vector<std::string> all;
  // An empty line is a present value with an empty text, so it does not stop the loop; only a
  // missing value does.
  for (auto line = lines.Next(); line; line = lines.Next()) all.emplace_back(*line);
  return all;
}

TEST(TextLines, SplitsCutsAndNeverReadsPastTheEnd) {
  using namespace std::string_literals;
  struct Case {
    std::string why;
    // A case with a NUL needs the s suffix: a plain literal would end there.
    std::string contents;
    std::vector<std::string> lines;
  } const cases[] = {
      {"LF line ends", "a\nb\n", {"a", "b"}},
      {"CR LF line ends", "a\r\nb\r\n", {"a", "b"}},
      {"a last line without a line end", "a\nb", {"a", "b"}},
      {"empty lines count", "a\n\nb\n", {"a", "", "b"}},
      {"an empty file has no line", "", {}},
      {"a long line keeps 255 characters", std::string(300, 'x') + "\nb", {std::string(255, 'x'), "b"}},
      {"a NUL ends the line's text", "ab\0cd\nef"s, {"ab", "ef"}},
      {"other control bytes too",
       "ab\x1A"
       "cd\ne\x7F"
       "f\n",
       {"ab", "e"}},
      {"a tab is a control byte", "a\tb\n", {"a"}},
      {"bytes above 127 are text", "\xC4\xC4\n", {"\xC4\xC4"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllLines(c.contents), c.lines) << c.why;
}

}  // namespace
}  // namespace quorix::help
