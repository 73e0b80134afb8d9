/*
 * Tests how ParseEntryLine cuts one line of the virus list into name, variants, scan code, feature
 * columns, size and damages. Most of the behaviour is held in one table of cases, each a line with
 * the fields expected from it, which ExpectFields parses and compares. The fields are read from
 * left to right, each starting where the one before stopped, so a malformed field is not reported
 * but shifts what the later ones see. Three further tests cover bytes of any value, the cut at 255
 * characters and very long lines.
 */
#include "virus/entry_line.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>

#include "virus_test_support.h"

namespace quorix::virus {
namespace {

using testing::Columns;
using testing::Damages;
using testing::Features;
using F = VirusFeature;
using D = VirusDamage;

// One line and the whole entry expected from it. A case lists the fields that stay at their
// defaults too, so that a shifted field cannot go unnoticed.
struct Case {
  std::string why;
  std::string line;
  std::string name;
  int variants;
  std::string scanCode;
  std::bitset<kFeatureCount> features;
  // Either a byte count or one of the special values SizeUnknown, SizeNotApplicable and
  // SizeOverwrites.
  int size;
  std::bitset<kDamageCount> damages;
};

void ExpectFields(const Case& c) {
  const VirusEntry entry = ParseEntryLine(c.line);
  // Adds the reason and the line to each failure reported below; without it a failing case of the
  // table could not be told from the others.
  SCOPED_TRACE(c.why + ": \"" + c.line + "\"");
  EXPECT_EQ(entry.name, c.name);
  EXPECT_EQ(entry.variants, c.variants);
  EXPECT_EQ(entry.scanCode, c.scanCode);
  EXPECT_EQ(entry.features, c.features);
  EXPECT_EQ(entry.sizeIncrease, c.size);
  EXPECT_EQ(entry.damages, c.damages);
}

using namespace std::string_literals;

// Ten columns with none marked, for cases about other fields: they then expect no features from
// the columns, and the size follows directly after.
const std::string kPlain = Columns("..........");

// A name padded with blanks to the full 22 characters, as the list aligns them.
std::string Pad(std::string name) {
  // "Amst" gains 18 blanks here. With no brackets in the line, its scan code is then the first 7
  // characters, the four letters and three blanks. A name longer than 22 would be cut.
  name.resize(VirusEntry::kNameMax, ' ');
  return name;
}

// Columns are taken by position, at every second character, and only a lower-case x counts. In the
// case of the 26-letter name, WXYZ becomes the ignored word and the columns start at the R of
// RODIZADA. The first five then fall on R, D, Z, D and a blank, and the x marks land on the sixth,
// eighth and tenth: EXE, floppy boot sector and partition table.
TEST(EntryLine, EachFieldTakesWhatItsPlaceInTheLineHolds) {
  // Numbers have limits of their own. Variants take at most three digits and wrap at 256, so 300
  // gives 300 - 256 = 44, while 1234 gives 123 and leaves "4)" as the ignored word. A size is
  // accepted up to 32767; 32768, 65535 and -1 all become SizeUnknown, so that no number in the
  // list can pass for a special value.
  const Case cases[] = {
      {"the example line", "Sample(3)[Smp]  Remover  " + Columns("x.x.xx....") + "    1701   O,P", "Sample",
       3, "Smp", Features({F::Stealth, F::Resident, F::ComInfector, F::ExeInfector}), 1701,
       Damages({D::RuntimeDamage, D::ProgramFileDamage})},
      {"each column sets its own feature", "A[a]  R  " + Columns("xxxxxxxxxx") + "  1  BOFPDL", "A", 0, "a",
       Features({F::Stealth, F::Encrypting, F::Resident, F::CommandComInfector, F::ComInfector,
                 F::ExeInfector, F::OverlayInfector, F::FloppyBootInfector, F::HardDiskBootInfector,
                 F::PartitionTableInfector}),
       1,
       Damages({D::BootSectorDamage, D::RuntimeDamage, D::FormatDamage, D::ProgramFileDamage,
                D::DataFileDamage, D::FileLinkageDamage})},
      {"column order: the eighth is the floppy boot sector", "A[a]  R  " + Columns(".......x..") + "  N/A  B",
       "A", 0, "a", Features({F::FloppyBootInfector}), SizeNotApplicable, Damages({D::BootSectorDamage})},
      {"a padded name without brackets lends its first 7 characters, blanks included",
       Pad("Amst") + "RODIZADA  " + Columns("....x.....") + "  847  P", Pad("Amst"), 0, "Amst   ",
       Features({F::ComInfector}), 847, Damages({D::ProgramFileDamage})},
      {"blanks before a bracket belong to the name",
       "Jerusalem   [Jeru]  R  " + kPlain + "  1808",
       "Jerusalem   ",
       0,
       "Jeru",
       {},
       1808,
       {}},
      {"a name of more than 22 characters runs on into the ignored word, so the columns start "
       "at the remover word",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ  RODIZADA  " + Columns("x.x.x.x.x."),
       "ABCDEFGHIJKLMNOPQRSTUV",
       0,
       "ABCDEFG",
       Features({F::ExeInfector, F::FloppyBootInfector, F::PartitionTableInfector}),
       SizeUnknown,
       {}},
      {"variants modulo 256", "V(300)[V]  R  " + kPlain + "  1", "V", 44, "V", {}, 1, {}},
      {"a letter in parentheses is no number", "V(A)[V]  R  " + kPlain + "  1", "V", 0, "V", {}, 1, {}},
      {"empty parentheses", "V()[V]  R  " + kPlain + "  1", "V", 0, "V", {}, 1, {}},
      {"at most three digits; the rest is the ignored word and the name stands in as code",
       "V(1234)  " + kPlain + "  1",
       "V",
       123,
       "V",
       {},
       1,
       {}},
      {"a blank ends the variants; the rest of them shifts the later fields",
       "Vx( 5)  R  " + kPlain + "  1",
       "Vx",
       0,
       "Vx",
       {},
       SizeUnknown,
       {}},
      {"a scan code longer than 7 is cut and the rest becomes the ignored word",
       "N[ABCDEFGHIJ]  RODIZADA  " + Columns("x.x.x.x.x."),
       "N",
       0,
       "ABCDEFG",
       Features({F::ExeInfector, F::FloppyBootInfector, F::PartitionTableInfector}),
       SizeUnknown,
       {}},
      {"empty brackets give the name's code", "Name[]  R  " + kPlain + "  1", "Name", 0, "Name", {}, 1, {}},
      {"scan code D2 makes a directory virus", "Dir[D2]  R  " + kPlain + "  1024  L", "Dir", 0, "D2",
       Features({F::DirectoryInfector}), 1024, Damages({D::FileLinkageDamage})},
      {"only D2 exactly", "Dir[d2]  R  " + kPlain + "  1024", "Dir", 0, "d2", {}, 1024, {}},
      {"an upper-case X marks nothing", "U[U]  R  " + Columns("XXXXXXXXXX") + "  1", "U", 0, "U", {}, 1, {}},
      {"none is 0", "S[S]  R  " + kPlain + "  none  D", "S", 0, "S", {}, 0, Damages({D::DataFileDamage})},
      {"NONE is no size word",
       "S[S]  R  " + kPlain + "  NONE  D",
       "S",
       0,
       "S",
       {},
       SizeUnknown,
       Damages({D::DataFileDamage})},
      {"n/a is no size word", "S[S]  R  " + kPlain + "  n/a", "S", 0, "S", {}, SizeUnknown, {}},
      {"Overwrites",
       "S[S]  R  " + kPlain + "  Overwrites  P",
       "S",
       0,
       "S",
       {},
       SizeOverwrites,
       Damages({D::ProgramFileDamage})},
      {"overwrites in lower case is no size word",
       "S[S]  R  " + kPlain + "  overwrites",
       "S",
       0,
       "S",
       {},
       SizeUnknown,
       {}},
      {"the largest byte count", "S[S]  R  " + kPlain + "  32767", "S", 0, "S", {}, 32767, {}},
      {"a count beyond 16 bits is no usable size, never a special value",
       "S[S]  R  " + kPlain + "  65535  O",
       "S",
       0,
       "S",
       {},
       SizeUnknown,
       Damages({D::RuntimeDamage})},
      {"just beyond the field", "S[S]  R  " + kPlain + "  32768", "S", 0, "S", {}, SizeUnknown, {}},
      {"a signed number is no byte count", "S[S]  R  " + kPlain + "  -1", "S", 0, "S", {}, SizeUnknown, {}},
      {"digits with a letter", "S[S]  R  " + kPlain + "  12a", "S", 0, "S", {}, SizeUnknown, {}},
      {"six blanks and no size: the damages are read as the size word",
       "S[S]  R  " + kPlain + "      B,O",
       "S",
       0,
       "S",
       {},
       SizeUnknown,
       {}},
      {"seven blanks and no size: the first damage letter is passed over",
       "S[S]  R  " + kPlain + "       B,O",
       "S",
       0,
       "S",
       {},
       SizeUnknown,
       Damages({D::RuntimeDamage})},
      {"a line that ends with the columns", "S[S]  R  " + kPlain, "S", 0, "S", {}, SizeUnknown, {}},
      {"a line that ends inside the columns",
       "S[S]  R  x . x",
       "S",
       0,
       "S",
       Features({F::Stealth, F::Resident}),
       SizeUnknown,
       {}},
      {"lower-case and other letters are no damages",
       "S[S]  R  " + kPlain + "  1  b,o,f,X,Q,L",
       "S",
       0,
       "S",
       {},
       1,
       Damages({D::FileLinkageDamage})},
      {"the empty line after the rule line", "", "", 0, "", {}, SizeUnknown, {}},
      {"a line of blanks", "      ", "      ", 0, "      ", {}, SizeUnknown, {}},
      {"a name alone", "Lonely", "Lonely", 0, "Lonely", {}, SizeUnknown, {}},
      {"an open parenthesis at the end", "Name(7", "Name", 7, "Name", {}, SizeUnknown, {}},
      {"an open bracket at the end", "Name[", "Name", 0, "Name", {}, SizeUnknown, {}},
      {"an unclosed code", "Name[Cod", "Name", 0, "Cod", {}, SizeUnknown, {}},
      {"a tab is no blank", "T[T]  R  " + kPlain + "\t1", "T", 0, "T", {}, SizeUnknown, {}},
  };
  // ExpectFields uses only non-fatal checks, so one wrong case does not hide the ones after it.
  for (const auto& c : cases) ExpectFields(c);
}

TEST(EntryLine, BytesOfAnyValueAreKeptAsData) {
  // The s suffix keeps the length of the literal. As a plain C string it would end at its first
  // byte, which is zero, and the name, variants and code would be lost.
  const std::string line = "\0\xFF\x1A(2)[\x80\x00]  R  "s + kPlain + "  9  O";
  const VirusEntry entry = ParseEntryLine(line);
  // The length is given for the same reason: without it the expected name would be empty.
  EXPECT_EQ(entry.name, std::string("\0\xFF\x1A", 3));
  EXPECT_EQ(entry.variants, 2);
  EXPECT_EQ(entry.scanCode, std::string("\x80\0", 2));
  EXPECT_EQ(entry.sizeIncrease, 9);
  EXPECT_EQ(entry.damages, Damages({D::RuntimeDamage}));
}

TEST(EntryLine, OnlyTheFirst255CharactersCount) {
  // The damage field begins before the cut and goes on past it.
  std::string line = "Long[L]  R  " + kPlain + "  100  O";
  // Fills with blanks up to 254 characters, so the P added next is the last one that counts. The
  // blanks between O and P do not end the damage field.
  line.resize(kListLineMax - 1, ' ');
  line += "P";  // the 255th character
  line += "FDBL";
  const VirusEntry entry = ParseEntryLine(line);
  EXPECT_EQ(entry.sizeIncrease, 100);
  // O and P are read. If the cut were missing, the letters F, D, B and L would add four more
  // damages.
  EXPECT_EQ(entry.damages, Damages({D::RuntimeDamage, D::ProgramFileDamage}));
}

TEST(EntryLine, AVeryLongLineIsReadOnlyAsFarAsItCounts) {
  // The cut still leaves over two hundred sevens, far beyond 32767, so the size must come out as
  // unknown and not as some overflowed number.
  const std::string digits(10'000, '7');
  const VirusEntry number = ParseEntryLine("N[N]  R  " + kPlain + "  " + digits);
  EXPECT_EQ(number.sizeIncrease, SizeUnknown);

  // With no blank or bracket, the first 22 characters are the name, its first 7 stand in as the
  // code, and the rest is the ignored word.
  const VirusEntry name = ParseEntryLine(std::string(10'000, 'x'));
  EXPECT_EQ(name.name, std::string(VirusEntry::kNameMax, 'x'));
  EXPECT_EQ(name.scanCode, std::string(VirusEntry::kScanCodeMax, 'x'));
  // The surplus consists of x, the very mark that sets a feature, so an empty set shows that none
  // of it was read as columns.
  EXPECT_EQ(name.features, std::bitset<kFeatureCount>{});
  EXPECT_EQ(name.damages, std::bitset<kDamageCount>{});
}

}  // namespace
}  // namespace quorix::virus
