/*
 * Feeds literal 8.3 names through parsing, cutting, printing and matching, and compares the
 * resulting parts. Matching runs on names that ParseName has already split, so whatever parsing
 * empties or assigns to the extension also decides which patterns can fit.
 */
#include "fsys/file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace quorix::fsys {
namespace {

TEST(FileName83, ParseNameEmptiesOverlongPartsInsteadOfCuttingThem) {
  struct Case {
    std::string text, base, ext;
  } const cases[] = {
      {"README", "README", ""}, {"LONGNAME9.TXT", "", "TXT"},
      {"A.TEXT", "A", ""},      {"COMMAND.COM", "COMMAND", "COM"},
      {"ABCDEFGHI", "", ""},    {"ABCDEFGH.", "ABCDEFGH", ""},
      {".COM", "", "COM"},      {"", "", ""},
      {"A.B.C", "A", "B.C"},  // split at the first dot only
      {"*.*", "*", "*"},        {"\xE4\xFF.\x80", "\xE4\xFF", "\x80"},
  };
  // ABCDEFGH fits the base exactly at eight characters, while ABCDEFGHI has nine and comes back
  // empty; the extension has the same kind of limit at three.
  for (const auto& c : cases) {
    const FileName83 name = ParseName(c.text);
    EXPECT_EQ(name.base, c.base) << c.text;
    EXPECT_EQ(name.ext, c.ext) << c.text;
  }
}

TEST(FileName83, MakeCutsAndFullNameDropsAnEmptyExtension) {
  // Make keeps the first eight and the first three characters, where ParseName would empty both of
  // these parts.
  EXPECT_EQ(FileName83::Make("ABCDEFGHIJ", "EXEC"), (FileName83{"ABCDEFGH", "EXE"}));
  EXPECT_EQ(FullName({"AUTOEXEC", "BAT"}), "AUTOEXEC.BAT");
  EXPECT_EQ(FullName({"AUTOEXEC", ""}), "AUTOEXEC");
}

TEST(FileName83, WildcardsWorkOnlyAsWholePartsAndCaseCounts) {
  struct Case {
    std::string candidate, pattern;
    bool matches;
  } const cases[] = {
      {"SONG.COM", "*.COM", true},    {"song.com", "*.COM", false},    {"SONG.COM", "*.*", true},
      {"AUTOEXEC", "*.*", true},      {"AUTOEXEC", "*", true},         {"AUTOEXEC.BAT", "*", false},
      {"SONG.COM", "SONG.*", true},   {"SONG.COM", "S*.COM", false},   {"SONG.COM", "SONG.C*", false},
      {"SONG.COM", "SONG.COM", true}, {"SONG.COM", "SONG.EXE", false}, {"SONG.COM", "?ONG.COM", false},
  };
  for (const auto& c : cases) {
    // The pattern * parses to an empty extension, so it fits AUTOEXEC but not AUTOEXEC.BAT; the
    // star extension of *.* accepts an empty one too.
    EXPECT_EQ(MatchName(ParseName(c.candidate), ParseName(c.pattern)), c.matches)
        << c.candidate << " against " << c.pattern;
  }
  EXPECT_TRUE(HasWildcard(ParseName("*.COM")));
  EXPECT_TRUE(HasWildcard(ParseName("A.*")));
  EXPECT_FALSE(HasWildcard(ParseName("A*.COM")));
}

}  // namespace
}  // namespace quorix::fsys
