/*
 * Checks how the text of the virus list becomes a catalogue, from choosing the lines that count as
 * entries to the finished list with its fields. ReadListEntries is tested alone for the line rules
 * and gives the entries in file order. LoadCatalogue takes either the text itself or the data
 * files, puts the entries in name order and adds the user virus "UVO" at the end. Its result holds
 * a catalogue or a failure, and only a missing file leads to the failure; damaged contents still
 * give a catalogue.
 */
#include "virus/catalogue_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "virus_test_support.h"

namespace quorix::virus {
namespace {

using namespace std::string_literals;
using testing::Columns;
using testing::ListOf;

std::vector<std::string> Names(const std::vector<VirusEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

// Gives the catalogue's own order, with "UVO" last, where Names keeps the order of the file.
std::vector<std::string> NamesOf(const Catalogue& catalogue) {
  std::vector<std::string> names;
  for (const auto& entry : catalogue.Entries()) names.push_back(entry.name);
  return names;
}

// The reference points into the result, so the caller must keep the result in a variable while
// using it. A failure throws, which fails the test instead of following a null pointer.
const Catalogue& CatalogueOf(const CatalogueResult& result) {
  const auto* catalogue = std::get_if<Catalogue>(&result);
  if (catalogue == nullptr) throw std::runtime_error("no catalogue");
  return *catalogue;
}

// The reader skips lines up to the first that begins with "-", takes the next line whatever it
// holds, and then goes on until an empty line or the end of the text. So "H\n-\n\nA\nB\n" gives
// one entry with an empty name: the empty line is taken as the first entry and also ends the list,
// and A and B are lost.
TEST(CatalogueReader, WhichLinesAreEntries) {
  struct Case {
    std::string why;
    std::string contents;
    std::vector<std::string> names;
  } const cases[] = {
      {"entries follow the rule line", "Head\n---\nA\nB\n", {"A", "B"}},
      {"an empty line does not end the header", "Head\n\nMore head\n-\nA\n", {"A"}},
      {"only a line that begins with - is a rule line", "Head\n  ---\nx-\n--\nA\n", {"A"}},
      {"the first rule line ends the header; a later one is an entry",
       "-\nA\n-rule\nB\n",
       {"A", "-rule", "B"}},
      {"the line after the rule line is read even when empty, and ends the list", "H\n-\n\nA\nB\n", {""}},
      {"an empty line ends the list", "H\n-\nA\n\nB\n", {"A"}},
      {"a last line without a line end counts", "H\n-\nA\nB", {"A", "B"}},
      {"CR LF line ends", "H\r\n-\r\nA\r\nB\r\n\r\nC\r\n", {"A", "B"}},
      {"CR LF and LF mixed", "H\r\n-\nA\r\nB\n", {"A", "B"}},
      {"a CR alone is no line end", "H\n-\nA\rB\n", {"A\rB"}},
      {"a line of blanks is no empty line", "H\n-\nA\n   \nB\n", {"A", "   ", "B"}},
      {"no rule line: no entries", "Just\nsome\ntext\n", {}},
      {"nothing after the rule line: no entry", "Head\n---", {}},
      {"nothing after the rule line's line end: no entry", "Head\n---\n", {}},
      {"an empty file", "", {}},
      {"a rule line only reads as long as its line", "H\n-" + std::string(300, 'x') + "\nA\n", {"A"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(ReadListEntries(c.contents)), c.names) << c.why;
}

TEST(CatalogueReader, AMissingFileIsTheOneFailure) {
  // No value stands for a missing file. An empty text is a different case and gives a catalogue
  // with "UVO" alone.
  const CatalogueResult result = LoadCatalogue(std::nullopt);
  const auto* failure = std::get_if<CatalogueFailure>(&result);
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->message, "File not found: virlist.txt");
  EXPECT_EQ(failure->prompt, "Hit return ...");
}

TEST(CatalogueReader, ReadsTheListFromTheDataFiles) {
  platform::InMemoryDataFiles files;
  // Zed stands before Abe in the file, so the result shows the sorting. By character code "UVO"
  // would come before "Zed"; it is last because it is not sorted in with the others.
  files.Set("virlist.txt", ListOf({"Zed[Z]  R  " + Columns("....x.....") + "  100  O",
                                   "Abe[A]  R  " + Columns(".....x....") + "  200  P"}));
  const CatalogueResult result = LoadCatalogue(files);
  EXPECT_EQ(NamesOf(CatalogueOf(result)), (std::vector<std::string>{"Abe", "Zed", "UVO"}));

  // The same files object is loaded again, so a list kept from the first call would show here.
  files.Remove("virlist.txt");
  EXPECT_TRUE(std::holds_alternative<CatalogueFailure>(LoadCatalogue(files)));
}

TEST(CatalogueReader, TheRuleLineFollowedByAnEmptyLineGivesOneBlankEntry) {
  const CatalogueResult result = LoadCatalogue(std::optional<std::string>("Head\n-\n\nLost\n"));
  const Catalogue& catalogue = CatalogueOf(result);
  ASSERT_EQ(catalogue.Size(), 2u);
  const VirusEntry& blank = catalogue.Entries()[0];
  EXPECT_EQ(blank.name, "");
  EXPECT_EQ(blank.scanCode, "");
  EXPECT_TRUE(blank.features.none());
  EXPECT_TRUE(blank.damages.none());
  // An entry without a size gets SizeUnknown, not 0, so it can't be mistaken for a virus that adds
  // nothing.
  EXPECT_EQ(blank.sizeIncrease, SizeUnknown);
  EXPECT_EQ(catalogue.Entries()[1].name, "UVO");
}

// Outside input: whatever the bytes, the reader gives what the rules give
// and never reads past what it has; only a missing file fails.
TEST(CatalogueReader, BadFilesGiveWhatTheRulesGive) {
  const std::string longLine(10'000, 'Q');
  // Holds the bytes 0 to 255 in order, so the line feed is at index 10. The entry case starts at
  // index 11 to stay one line; its CR is followed by byte 14, not a line feed, and so is data. In
  // the header case the line feed makes two lines, and neither begins with "-".
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  struct Case {
    std::string why;
    std::string contents;
    std::size_t size;  // CatalogueSize, "UVO" included
  } const cases[] = {
      {"an empty file", "", 1},
      {"no rule line", "Name  Remover\nAbc[A]  R  x . x\n", 1},
      {"only line ends", "\n\n\r\n\n", 1},
      {"a header line of 10,000 characters", longLine + "\n-\nA\n", 2},
      {"entry lines of 10,000 characters", "-\n" + longLine + "\n" + longLine + "\n", 3},
      {"a rule line and nothing else", "-", 1},
      {"every byte value in one entry line", "-\n" + everyByte.substr(11) + "\n", 2},
      {"every byte value in the header", everyByte + "\n-\nA\n", 2},
      {"NUL bytes", "-\n\0\0\0\n\0\n"s, 3},
      {"an end-of-file character is data", "-\nA\x1A\nB\n", 3},
      {"numbers too large for their fields",
       ListOf({"Big(999)[B]  R  " + Columns("..........") + "  99999999999999999999999999  O"}), 2},
  };
  for (const auto& c : cases) {
    const CatalogueResult result = LoadCatalogue(std::optional<std::string>(c.contents));
    // Not done through CatalogueOf, whose exception would end the test without naming the case.
    const auto* catalogue = std::get_if<Catalogue>(&result);
    ASSERT_NE(catalogue, nullptr) << c.why;
    EXPECT_EQ(catalogue->Size(), c.size) << c.why;
    EXPECT_EQ(catalogue->Entries().back().name, "UVO") << c.why;
    for (const auto& entry : catalogue->Entries()) {
      // Names and scan codes are cut to their maximum, which the lines of 10,000 characters put to
      // the test. SizeUnknown is the smallest size an entry may have here.
      EXPECT_LE(entry.name.size(), VirusEntry::kNameMax) << c.why;
      EXPECT_LE(entry.scanCode.size(), VirusEntry::kScanCodeMax) << c.why;
      EXPECT_GE(entry.sizeIncrease, SizeUnknown) << c.why;
    }
  }
}

TEST(CatalogueReader, TooLargeNumbersAreCutToTheirFieldsOrHaveNoSize) {
  const CatalogueResult result = LoadCatalogue(std::optional<std::string>(
      ListOf({"Big(999)[B]  R  " + Columns("..........") + "  99999999999999999999  O"})));
  const VirusEntry& big = CatalogueOf(result).Entries()[0];
  // The number of variants keeps only its lowest 8 bits: 999 - 3 * 256 = 231. A size that does not
  // fit is not cut like this but counts as unknown.
  EXPECT_EQ(big.variants, 999 % 256);
  EXPECT_EQ(big.sizeIncrease, SizeUnknown);
  // The O behind the oversized number is still read as run-time damage, so a bad number does not
  // spoil the fields after it.
  EXPECT_TRUE(big.Has(VirusDamage::RuntimeDamage));
}

}  // namespace
}  // namespace quorix::virus
