/*
 * Covers the way from a topic key to a page number, from a number to the lines of that page in the
 * help text, and the loader that joins both with file access. ReadHelpPage is tested on plain
 * strings, LoadHelpPage on an in-memory file set. The loader fills a page record owned by the
 * caller, and a help file that cannot be read ends the process.
 */
#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "help/data_file.h"
#include "platform/data_files.h"

namespace quorix::help {
namespace {

// The lines of a page up to its last non-empty one.
std::vector<std::string> Shown(const gui::TextPage& page) {
  // Unused lines at the end of a page are empty and get trimmed here. Empty lines between filled
  // ones stay, so a gap in the text still counts in a comparison.
  std::vector<std::string> lines(page.lines.begin(), page.lines.end());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Both ends are included: Numbered(1, 12) gives twelve lines, one more than a page shows.
std::string Numbered(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

TEST(HelpTopicPage, EveryKeyOfTheTableHasItsPage) {
  const std::pair<std::string_view, int> table[] = {
      {"bildschirmaufbau", 1}, {"maustasten", 8},    {"keyboard", 10},       {"disketten", 11},
      {"dos_befehle", 12},     {"programme", 15},    {"quorix", 20},         {"hm_rechner", 22},
      {"hm_virus", 23},        {"hm_tracemode", 27}, {"hm_infofenster", 28},
  };
  for (const auto& [key, page] : table) EXPECT_EQ(HelpTopicPage(key), page) << key;
}

// Zero means that the key is unknown. The match is exact, so a capital letter or a trailing blank
// is enough to miss.
TEST(HelpTopicPage, OtherKeysHavePageZero) {
  for (const std::string_view key : {"bs_virus", "", "Keyboard", "quorix "}) {
    EXPECT_EQ(HelpTopicPage(key), 0) << key;
  }
}

// Page n starts after a line that is exactly n and ends before a line that is exactly n + 1. For
// page 1 of "1, a, b, 2, c, 3" that leaves a and b.
TEST(ReadHelpPage, TakesTheLinesBetweenItsNumberAndTheNext) {
  struct Case {
    std::string why;
    std::string contents;
    int page;
    std::vector<std::string> lines;
  } const cases[] = {
      {"a plain page", "1\na\nb\n2\nc\n3\n", 1, {"a", "b"}},
      {"the next page", "1\na\nb\n2\nc\n3\n", 2, {"c"}},
      {"page 0", "0\nzero\n1\none\n2\n", 0, {"zero"}},
      {"text before the first page is passed over", "intro\n5\n1\na\n2\n", 1, {"a"}},
      {"a number inside text is no start line", "1\n 2\n2x\n2\n", 1, {" 2", "2x"}},
      {"12 lines show their first 11",
       "3\n" + Numbered(1, 12) + "4\n",
       3,
       {"line 1", "line 2", "line 3", "line 4", "line 5", "line 6", "line 7", "line 8", "line 9", "line 10",
        "line 11"}},
      {"a missing end line stops at the end of the file", "1\na\n2\nb\nc", 2, {"b", "c"}},
      {"a start line directly followed by its end line is an empty page", "7\n8\nx\n9\n", 7, {}},
      {"a missing start line is an empty page", "1\na\n2\n", 5, {}},
      {"CR LF files read alike", "1\r\na\r\n2\r\n", 1, {"a"}},
      {"a long line is cut to the page's width",
       "1\n" + std::string(300, 'w') + "\n2\n",
       1,
       {std::string(37, 'w')}},
  };
  for (const auto& c : cases) {
    gui::TextPage page;
    ReadHelpPage(c.contents, c.page, page);
    EXPECT_EQ(Shown(page), c.lines) << c.why;
    // The number asked for is stored even when the page was not found, as with page 5 of a file
    // that holds only page 1.
    EXPECT_EQ(page.number, c.page) << c.why;
    // Both links point to the page itself, which marks it as the first and the last of its chain.
    EXPECT_EQ(page.prev, &page) << c.why;
    EXPECT_EQ(page.next, &page) << c.why;
  }
}

TEST(LoadHelpPage, ReusesTheOnePageRecord) {
  platform::InMemoryDataFiles files;
  files.Set(kHelpFileName, "8\nmouse\n9\n" + std::string("12\ndos one\ndos two\n13\n"));
  std::unique_ptr<gui::TextPage> page;
  // The pointer starts out null, so this first call has to create the record.
  EXPECT_EQ(LoadHelpPage(files, page, 12, {}), kHelpPageCount);
  ASSERT_TRUE(page);
  const gui::TextPage* record = page.get();
  EXPECT_EQ(Shown(*page), (std::vector<std::string>{"dos one", "dos two"}));

  // By key: number 0 looks the key up; the page record stays the same.
  EXPECT_EQ(LoadHelpPage(files, page, 0, "maustasten"), 29);
  // Code that kept the raw pointer from the first load still points at the live record, now with
  // the lines of page 8. The returned 29 does not come from the file, which holds just pages 8 and
  // 12.
  EXPECT_EQ(page.get(), record);
  EXPECT_EQ(page->number, 8);
  EXPECT_EQ(Shown(*page), (std::vector<std::string>{"mouse"}));
}

TEST(LoadHelpPage, ANumberOtherThanZeroIgnoresTheKey) {
  platform::InMemoryDataFiles files;
  files.Set(kHelpFileName, "1\none\n2\ntwo\n3\n");
  std::unique_ptr<gui::TextPage> page;
  // The key alone would lead to page 1 and the line "one".
  LoadHelpPage(files, page, 2, "bildschirmaufbau");
  EXPECT_EQ(Shown(*page), (std::vector<std::string>{"two"}));
}

TEST(LoadHelpPageDeathTest, AMissingHelpFileEndsWithTheRunTimeError) {
  platform::InMemoryDataFiles files;
  std::unique_ptr<gui::TextPage> page;
  // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run. The text
  // is a regular expression matched against the error output.
  EXPECT_EXIT(LoadHelpPage(files, page, 1, {}), ::testing::ExitedWithCode(kFileNotFound),
              "Runtime error 2: qrixhelp.DOC cannot be read");
}

TEST(LoadHelpPageDeathTest, AMissingHelpFileNamesThePlacesItWasLookedFor) {
  platform::SearchedDataFiles files(
      {{"QUORIX_DATA", "", ""}, {"installed data", "/nowhere/share/quorix", ""}});
  std::unique_ptr<gui::TextPage> page;
  // The places are listed in the order of the search, each name followed by its path. The
  // parentheses are escaped because they would otherwise form groups.
  EXPECT_EXIT(LoadHelpPage(files, page, 1, {}), ::testing::ExitedWithCode(kFileNotFound),
              "qrixhelp.DOC cannot be read \\(file not found\\)\n"
              "Looked for it in:\n  QUORIX_DATA: \\(not set\\)\n  installed data: /nowhere/share/quorix\n");
}

}  // namespace
}  // namespace quorix::help
