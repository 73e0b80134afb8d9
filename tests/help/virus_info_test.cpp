/*
 * Checks the pages that BuildVirusInfo makes from a virus entry, and the line breaking and page
 * filling of the PageBuilder. Entry makes a small virus entry, BuildVirusInfo fills a page chain
 * from it, and AllLines flattens the chain so that a test can compare plain lines without regard
 * to page ends. The last tests drive a PageBuilder directly, calling StartInfoPages before they
 * add lines.
 */
#include "help/virus_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/page_builder.h"

namespace quorix::help {
namespace {

using virus::VirusDamage;
using virus::VirusEntry;
using virus::VirusFeature;

// Every line of every page, in order, with the empty lines that end the last page dropped.
std::vector<std::string> AllLines(gui::TextPageChain& pages) {
  // Empty lines between texts are kept, since they are part of the layout. Only those at the very
  // end go, so the last element is the last line with text.
  std::vector<std::string> lines;
  for (gui::TextPage* page = pages.First(); page != nullptr; page = page->next) {
    lines.insert(lines.end(), page->lines.begin(), page->lines.end());
    // The last page links to itself, so this ends the loop where the null test would not.
    if (page->next == page) break;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Whatever is not passed, such as the number of variants, keeps the default of VirusEntry.
VirusEntry Entry(std::initializer_list<VirusFeature> features, std::int16_t size,
                 std::initializer_list<VirusDamage> damages = {}) {
  VirusEntry entry;
  entry.name = "Test";
  entry.sizeIncrease = size;
  for (const auto f : features) entry.Set(f, true);
  for (const auto d : damages) entry.Set(d, true);
  return entry;
}

TEST(BuildVirusInfo, AVirusWithoutFeaturesOrDamages) {
  gui::TextPageChain pages;
  // The seven lines fit on one page of eleven. With no feature the heading is followed directly by
  // the empty line, while missing damages get a sentence of their own.
  EXPECT_EQ(BuildVirusInfo(Entry({}, 1234), pages), 1);
  EXPECT_EQ(AllLines(pages),
            (std::vector<std::string>{"Features of the virus:", "", "Damages:", "no damage known", "",
                                      "Increase of file size", "after infection: 1234 Byte"}));
}

TEST(BuildVirusInfo, TheStealthTextTakesSixLines) {
  const std::string_view stealth =
      "The virus takes measures not to be detected (like manipulation of the DIR-command in such a way "
      "that an increase in file size after the infection will not be shown by the DIR-command).";
  // A line holds 37 characters, 35 after the two of the prefix. Five lines with the four blanks
  // dropped between them cover at most 5 * 35 + 4 = 179 characters, so 184 need a sixth.
  ASSERT_EQ(stealth.size(), 184u);
  gui::TextPageChain pages;
  BuildVirusInfo(Entry({VirusFeature::Stealth}, 0), pages);
  const auto lines = AllLines(pages);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[1].substr(0, 2), "- ");
  std::string joined = lines[1].substr(2);
  for (std::size_t i = 2; i <= 6; ++i) {
    EXPECT_EQ(lines[i].substr(0, 2), "  ") << i;
    // A third blank would mean that the blank at the break was carried over to the next line
    // instead of dropped.
    EXPECT_NE(lines[i][2], ' ') << i;
    // Putting back one blank per break must give the original text, which shows that no word was
    // lost or cut.
    joined += " " + lines[i].substr(2);
  }
  for (std::size_t i = 1; i <= 6; ++i) EXPECT_LE(lines[i].size(), 37u) << i;
  EXPECT_EQ(lines[7], "");  // the seventh line is the empty one after the features
  EXPECT_EQ(joined, stealth);
}

TEST(BuildVirusInfo, VariantsDamagesAndSizes) {
  // SizeOverwrites is a special value of the size field: words replace both the number and "Byte".
  // The variants get a block of their own between features and damages.
  VirusEntry entry = Entry({VirusFeature::ComInfector}, virus::SizeOverwrites, {VirusDamage::DataFileDamage});
  entry.variants = 3;
  gui::TextPageChain pages;
  BuildVirusInfo(entry, pages);
  EXPECT_EQ(AllLines(pages), (std::vector<std::string>{
                                 "Features of the virus:", "- The virus infects *.COM files.", "",
                                 "3 variants are known", "", "Damages:", "- The virus corrupts data files.",
                                 "", "Increase of file size", "after infection:  (overwrites)"}));
}

TEST(BuildVirusInfo, TheSizeLine) {
  struct Case {
    std::string why;
    VirusEntry entry;
    std::string line;
  } const cases[] = {
      {"unknown", Entry({}, virus::SizeUnknown), "after infection:  unknown"},
      {"not applicable", Entry({}, virus::SizeNotApplicable), "after infection:  none"},
      {"overwrites", Entry({}, virus::SizeOverwrites), "after infection:  (overwrites)"},
      {"no growth", Entry({}, 0), "after infection: 0 Byte"},
      {"a directory virus of 1024 shows 0", Entry({VirusFeature::DirectoryInfector}, 1024),
       "after infection: 0 Byte"},
      {"a directory virus of 0 shows 0", Entry({VirusFeature::DirectoryInfector}, 0),
       "after infection: 0 Byte"},
  };
  // The size line is the last one with text, so back() finds it whatever stands above it.
  for (const auto& c : cases) {
    gui::TextPageChain pages;
    BuildVirusInfo(c.entry, pages);
    EXPECT_EQ(AllLines(pages).back(), c.line) << c.why;
  }
}

TEST(BuildVirusInfo, EveryFeatureAndDamageFillsThreePagesLinkedInOrder) {
  VirusEntry entry;
  entry.name = "All";
  entry.features.set();
  entry.Set(VirusFeature::DirectoryInfector, false);  // it would show no growth
  entry.damages.set();
  entry.variants = 12;
  entry.sizeIncrease = 1701;
  gui::TextPageChain pages;
  const int count = BuildVirusInfo(entry, pages);
  EXPECT_EQ(count, pages.Count());
  EXPECT_EQ(pages.Last()->number, count);
  const auto lines = AllLines(pages);
  // Every page but the last is full.
  EXPECT_EQ(lines.back(), "after infection: 1701 Byte");
  // Adding 10 before dividing by 11 rounds up: 22 lines give 2 pages, 23 give 3. Trailing empty
  // lines are already dropped, so an extra blank page would break the equality.
  EXPECT_EQ(count, static_cast<int>((lines.size() + 10) / 11));
  for (const auto& line : lines) EXPECT_LE(line.size(), 37u) << line;
}

TEST(AddWrapped, BreaksBeforeTheWordThatDoesNotFit) {
  struct Case {
    std::string why;
    std::string text;
    std::vector<std::string> lines;
  } const cases[] = {
      {"nothing for an empty text", "", {}},
      {"35 characters stay on one line", std::string(35, 'a'), {"- " + std::string(35, 'a')}},
      {"a 36th character breaks a word",
       std::string(30, 'a') + " bcdef",
       {"- " + std::string(30, 'a'), "  bcdef"}},
      {"a blank at 35 is dropped", std::string(34, 'a') + " b", {"- " + std::string(34, 'a'), "  b"}},
      {"a word longer than 35 is cut after its 35th character",
       std::string(40, 'w'),
       {"- " + std::string(35, 'w'), "  wwwww"}},
      {"the words before a long word stay on their line",
       "ab " + std::string(40, 'w'),
       {"- ab", "  " + std::string(35, 'w'), "  wwwww"}},
  };
  // The limit of 35 excludes the two-character prefix. 30 letters, a blank and "bcdef" make 36, so
  // the whole word moves down; 40 letters without a blank are cut into 35 and 5. Later lines are
  // indented by two blanks in place of "- ".
  for (const auto& c : cases) {
    gui::TextPageChain pages;
    PageBuilder builder(pages);
    builder.StartInfoPages();
    builder.AddWrapped("- ", c.text);
    EXPECT_EQ(AllLines(pages), c.lines) << c.why;
  }
}

TEST(PageBuilder, AFullPageIsFollowedByAnEmptyOneOnlyWhenTheRestIsCleared) {
  gui::TextPageChain pages;
  PageBuilder builder(pages);
  builder.StartInfoPages();
  for (int i = 1; i <= 11; ++i) builder.AddInfoLine("line " + std::to_string(i));
  EXPECT_TRUE(builder.LastPageFull());
  // After the eleventh line the position is already back at 1, but the page it belongs to is not
  // made until something needs it. PageCount therefore stays at 1 until ClearRestOfPage.
  EXPECT_EQ(builder.InfoLine(), 1);
  EXPECT_EQ(builder.PageCount(), 1);
  builder.ClearRestOfPage();
  EXPECT_EQ(builder.PageCount(), 2);
  EXPECT_EQ(pages.Last()->prev, pages.First());
  EXPECT_EQ(pages.First()->next, pages.Last());
  EXPECT_EQ(pages.Last()->number, 2);

  // Starting again drops the two pages made above, so the count below is 1.
  builder.StartInfoPages();
  // AddInfoLine cuts a text at 37 characters and does not wrap it: 50 become 37 on a single line.
  builder.AddInfoLine(std::string(50, 'x'));
  EXPECT_EQ(builder.InfoLine(), 2);
  EXPECT_EQ(pages.Count(), 1);
  EXPECT_EQ(pages.First()->Line(1), std::string(37, 'x'));
}

}  // namespace
}  // namespace quorix::help
