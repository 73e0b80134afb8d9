/*
 * Checks that ReadInfoTopic finds a key line in a text, takes the line after it as a count and
 * spreads that many following lines over pages of eleven. The texts are built in memory: Lines
 * supplies numbered lines, and Shape reduces the filled chain to page numbers and filled lines for
 * comparison. A TextCollector catches the message written for a bad count. A death test covers
 * LoadInfoTopic, which ends the process when its file is missing.
 */
#include "help/info_topics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/data_file.h"
#include "platform/data_files.h"
#include "platform/text_output.h"

namespace quorix::help {
namespace {

// The number in each line shows where it landed: Lines(2) gives "text 1" and "text 2", each closed
// by a newline.
std::string Lines(int count, std::string_view word = "text") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::string(word) + " " + std::to_string(i) + "\n";
  return text;
}

// Every page's number and how many of its lines are not empty.
std::vector<std::pair<int, int>> Shape(gui::TextPageChain& pages) {
  std::vector<std::pair<int, int>> shape;
  for (gui::TextPage* page = pages.First(); page != nullptr; page = page->next) {
    int filled = 0;
    for (const auto& line : page->lines) filled += line.empty() ? 0 : 1;
    shape.emplace_back(page->number, filled);
    // The last page's next points to itself, so the null test alone would never end the loop.
    if (page->next == page) break;
  }
  return shape;
}

TEST(ReadInfoTopic, PagesOfElevenLines) {
  struct Case {
    int count;
    int pages;
    std::vector<std::pair<int, int>> shape;
  } const cases[] = {
      {1, 1, {{1, 1}}},
      {11, 1, {{1, 11}}},
      {22, 2, {{1, 11}, {2, 11}}},
      {23, 3, {{1, 11}, {2, 11}, {3, 1}}},
  };
  for (const auto& c : cases) {
    // The line "after" lies just beyond the count; reading one line too many would show as an
    // extra filled line.
    const std::string contents = "key\n" + std::to_string(c.count) + "\n" + Lines(c.count) + "after\n";
    gui::TextPageChain pages;
    platform::TextCollector out;
    EXPECT_EQ(ReadInfoTopic(contents, "key", pages, out), c.pages) << c.count;
    EXPECT_EQ(Shape(pages), c.shape) << c.count;
    EXPECT_EQ(out.text(), "") << c.count;
  }
}

TEST(ReadInfoTopic, TheLinksFormAChainWhoseEndsPointToThemselves) {
  gui::TextPageChain pages;
  platform::TextCollector out;
  ReadInfoTopic("k\n23\n" + Lines(23), "k", pages, out);
  gui::TextPage* first = pages.First();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->prev, first);
  EXPECT_EQ(first->Line(1), "text 1");
  EXPECT_EQ(first->next->Line(11), "text 22");
  EXPECT_EQ(first->next->next->Line(1), "text 23");
  EXPECT_EQ(first->next->next->next, first->next->next);
  EXPECT_EQ(pages.Last()->prev->prev, first);
}

TEST(ReadInfoTopic, FindsItsKeyExactlyAmongOthers) {
  // "K" differs in case and "key " by its trailing blank, so neither matches. Of the two exact
  // keys the first wins.
  const std::string contents = "K\n1\nupper\nkey \n1\nblank\nkey\n2\nthis one\nand this\nkey\n1\nsecond\n";
  gui::TextPageChain pages;
  platform::TextCollector out;
  ASSERT_EQ(ReadInfoTopic(contents, "key", pages, out), 1);
  EXPECT_EQ(pages.First()->Line(1), "this one");
  EXPECT_EQ(pages.First()->Line(2), "and this");
  EXPECT_EQ(pages.First()->Line(3), "");
}

TEST(ReadInfoTopic, AMissingKeyGivesNoPages) {
  gui::TextPageChain pages;
  pages.Append();  // whatever was there before goes
  platform::TextCollector out;
  EXPECT_EQ(ReadInfoTopic("other\n1\nx\n", "key", pages, out), 0);
  EXPECT_TRUE(pages.Empty());
}

TEST(ReadInfoTopic, ACountThatIsNoNumberWritesTheMessageAndShowsOnePage) {
  // Signs, trailing letters, an empty line and a number too large for a 32-bit int are refused
  // alike. The count line is still used up, so the page starts with "text 1" and stops at eleven
  // of the 14 lines.
  for (const std::string count : {"many", "", "1x", "-3", "99999999999", "+4"}) {
    gui::TextPageChain pages;
    platform::TextCollector out;
    EXPECT_EQ(ReadInfoTopic("key\n" + count + "\n" + Lines(14), "key", pages, out), 1) << count;
    EXPECT_EQ(out.text(), "Help file is corrupted\n") << count;
    EXPECT_EQ(Shape(pages), (std::vector<std::pair<int, int>>{{1, 11}})) << count;
    EXPECT_EQ(pages.First()->Line(11), "text 11") << count;
  }
}

TEST(ReadInfoTopic, LeadingBlanksBeforeTheCountAreAllowed) {
  gui::TextPageChain pages;
  platform::TextCollector out;
  EXPECT_EQ(ReadInfoTopic("key\n   12\n" + Lines(12), "key", pages, out), 2);
  EXPECT_EQ(out.text(), "");
}

TEST(ReadInfoTopic, LinesEndWithTheFile) {
  gui::TextPageChain pages;
  platform::TextCollector out;
  // 40 lines announced, 13 there: two pages, the second with two lines.
  EXPECT_EQ(ReadInfoTopic("key\n40\n" + Lines(13), "key", pages, out), 2);
  EXPECT_EQ(Shape(pages), (std::vector<std::pair<int, int>>{{1, 11}, {2, 2}}));
  // A key at the very end: no count, no lines.
  EXPECT_EQ(ReadInfoTopic("key", "key", pages, out), 1);
  EXPECT_EQ(Shape(pages), (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST(ReadInfoTopic, ACountOfZeroIsOneEmptyPage) {
  gui::TextPageChain pages;
  platform::TextCollector out;
  // A key that is found gives at least one page, unlike a missing key, which gives 0.
  EXPECT_EQ(ReadInfoTopic("key\n0\nnext\n", "key", pages, out), 1);
  EXPECT_EQ(Shape(pages), (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST(LoadInfoTopicDeathTest, AMissingInformationFileEndsWithTheRunTimeError) {
  platform::InMemoryDataFiles files;
  gui::TextPageChain pages;
  // The call runs in a child process, which must exit with this code and write this message to
  // stderr.
  EXPECT_EXIT(LoadInfoTopic(files, kProtectionTopic, pages), ::testing::ExitedWithCode(kFileNotFound),
              "Runtime error 2: qrixinfo.DOC cannot be read");
}

}  // namespace
}  // namespace quorix::help
