/*
 * Checks how a caption is split into lines and when it is refused as too big for its box.
 * CaptionLines does the splitting for a given width, and CaptionMisfit returns an empty string for
 * a caption that fits or else the reason why not.
 */
#include "app/script/caption_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorix::script {
namespace {

TEST(CaptionLines, BarsBreakAndLongLinesWrapAtABlank) {
  struct Case {
    const char* text;
    Bars bars;
    std::vector<std::string> lines;
  };
  // All cases use a width of 10. "A line that" would take 11 characters, so the line ends after "A
  // line"; "that is" has room for no "longer", and "than ten" fills 8.
  const Case cases[] = {
      {"One line", Bars::BreakLines, {"One line"}},
      {"First|Second", Bars::BreakLines, {"First", "Second"}},
      {"A line that is longer than ten", Bars::BreakLines, {"A line", "that is", "longer", "than ten"}},
      {"abcdefghijklmno", Bars::BreakLines, {"abcdefghij", "klmno"}},  // a word longer than the line is cut
      {"Gr\xC3\xBC\xC3\x9F"
       "e|",
       Bars::BreakLines,
       {"Gr\x81\xE1"
        "e",
        ""}},                                                      // code page 437, and a bar at the end
      {"at line 3: a|b", Bars::AsWritten, {"at line 3:", "a|b"}},  // a quoted message keeps its bars
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionLines(c.text, 10, c.bars), c.lines) << c.text;
}

TEST(CaptionMisfit, AWordWiderThanTheBoxOrMoreLinesThanItHoldsDoNotFit) {
  EXPECT_EQ(CaptionMisfit("A caption that wraps over two lines, as captions do."), "");
  EXPECT_EQ(CaptionMisfit(std::string(37, 'x')), "") << "a word as wide as the line fits";
  EXPECT_NE(CaptionMisfit("see " + std::string(38, 'x')).find("is longer than the 37 characters"),
            std::string::npos);
  // Builds "1|2|...|33", one short line for each number, so only the count of lines can be too
  // large.
  std::string tall = "1";
  for (int i = 2; i <= 33; ++i) tall += "|" + std::to_string(i);
  EXPECT_EQ(CaptionMisfit(tall), "") << "33 lines fill the box";
  // The second argument reserves one extra line: 33 + 1 = 34.
  EXPECT_NE(CaptionMisfit(tall, 1).find("it takes 34 lines"), std::string::npos)
      << "one line more, such as a question's list line, does not";
}

}  // namespace
}  // namespace quorix::script
