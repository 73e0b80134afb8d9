// The help and information texts that come with the laboratory, read from
// the data folder the tests run in.
#include <gtest/gtest.h>

#include <string>

#include "help/help_pages.h"
#include "help/info_topics.h"
#include "help/text_lines.h"
#include "platform/data_files.h"
#include "platform/text_output.h"

namespace quorix::help {
namespace {

// What the Help and Info windows show of a line: their text areas hold 37
// columns, of which the last stays free.
constexpr std::size_t kShownWidth = 36;

std::string ShippedFile(std::string_view name) {
  platform::DirectoryDataFiles files;
  auto contents = files.Read(name);
  if (contents.status != platform::DataFile::Status::Read)
    ADD_FAILURE() << name << " cannot be read from the data folder";
  return contents.bytes;
}

// The lines of page n in the file, up to the next page's start line; none
// when the start line is missing.
std::optional<std::vector<std::string>> RawPage(std::string_view contents, int n) {
  TextLines lines(contents);
  auto line = lines.Next();
  while (line && *line != std::to_string(n)) line = lines.Next();
  if (!line) return std::nullopt;
  std::vector<std::string> page;
  for (line = lines.Next(); line && *line != std::to_string(n + 1); line = lines.Next())
    page.emplace_back(*line);
  if (!line) return std::nullopt;  // no end line: the page would run to the end of the file
  return page;
}

TEST(ShippedHelpFile, HoldsPagesZeroToTwentyNineThatFitTheWindow) {
  const std::string contents = ShippedFile(kHelpFileName);
  for (int n = 0; n <= kHelpPageCount; ++n) {
    const auto page = RawPage(contents, n);
    ASSERT_TRUE(page) << "page " << n << " lacks its start line or its end line";
    EXPECT_FALSE(page->empty()) << "page " << n;
    EXPECT_LE(page->size(), 11u) << "page " << n;
    for (const auto& line : *page) {
      EXPECT_LE(line.size(), 37u) << "page " << n << ": " << line;
      EXPECT_LE(line.size(), kShownWidth) << "page " << n << " shows its line cut: " << line;
    }
  }
  EXPECT_FALSE(RawPage(contents, kHelpPageCount + 1)) << "page 30 is the end line only";
}

TEST(ShippedHelpFile, EveryTopicKeyLeadsToItsPage) {
  platform::DirectoryDataFiles files;
  std::unique_ptr<gui::TextPage> page;
  struct Topic {
    std::string_view key;
    std::string_view heading;
  } const topics[] = {
      {"bildschirmaufbau", "SCREEN SETUP"},
      {"maustasten", "THE MOUSE"},
      {"keyboard", "THE KEYBOARD"},
      {"disketten", "DISKS"},
      {"dos_befehle", "DOS COMMANDS"},
      {"programme", "PROGRAMS"},
      {"quorix", "MENU QUORIX"},
      {"hm_rechner", "MENU STATE"},
      {"hm_virus", "MENU VIRUS"},
      {"hm_tracemode", "MENU SETTINGS"},
      {"hm_infofenster", "MENU INFO"},
      {"bs_virus", "THE VIRUS PICTURE"},
  };
  for (const auto& topic : topics) {
    EXPECT_EQ(LoadHelpPage(files, page, 0, topic.key), kHelpPageCount);
    EXPECT_TRUE(page->Line(1).starts_with(topic.heading)) << topic.key << ": " << page->Line(1);
  }
}

TEST(ShippedInfoFile, BothTopicsLoadWithTheirCounts) {
  const std::string contents = ShippedFile(kInfoFileName);
  for (const std::string_view key : {kFeaturesTopic, kProtectionTopic}) {
    TextLines lines(contents);
    auto line = lines.Next();
    while (line && *line != key) line = lines.Next();
    ASSERT_TRUE(line) << key;
    const int count = std::stoi(std::string(lines.Next().value_or("x")));
    int textLines = 0;
    // The topic's lines are followed by the next key or the end of the file.
    for (line = lines.Next(); line && *line != kFeaturesTopic && *line != kProtectionTopic;
         line = lines.Next()) {
      ++textLines;
      EXPECT_LE(line->size(), kShownWidth) << key << ": " << *line;
    }
    EXPECT_EQ(textLines, count) << key;

    gui::TextPageChain pages;
    platform::TextCollector out;
    EXPECT_EQ(ReadInfoTopic(contents, key, pages, out), (count + 10) / 11) << key;
    EXPECT_EQ(out.text(), "") << key;
    EXPECT_EQ(pages.Count(), (count + 10) / 11) << key;
  }
}

}  // namespace
}  // namespace quorix::help
