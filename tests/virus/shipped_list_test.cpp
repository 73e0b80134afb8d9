/*
 * Loads the virus list that comes with the program and checks the catalogue made from it. The
 * fixture reads data/virlist.txt from the source tree and runs it through LoadCatalogue anew for
 * each test, so an edit to the list or to the reader shows here. Some tests compare single entries
 * or look for gaps over the whole catalogue. The last one goes through the raw text itself and
 * compares its line count with the catalogue's size.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/data_files.h"
#include "virus/catalogue_reader.h"
#include "virus_test_support.h"

namespace quorix::virus {
namespace {

using F = VirusFeature;
using D = VirusDamage;
using testing::Damages;
using testing::Features;

// Throws where an ASSERT could not be used: those need a function returning void, and this one is
// called while the fixture's members are being initialized. GoogleTest reports the exception as a
// failed test.
std::string ShippedListText() {
  platform::DirectoryDataFiles files;
  const auto contents = files.Read(std::string(QUORIX_SOURCE_DIR) + "/data/virlist.txt");
  if (contents.status != platform::DataFile::Status::Read)
    throw std::runtime_error("data/virlist.txt cannot be read");
  return contents.bytes;
}

// Names in the catalogue keep the blanks that fill their column, so a short name must be padded to
// kNameMax before it can be found or compared.
std::string Padded(std::string name) {
  name.resize(VirusEntry::kNameMax, ' ');
  return name;
}

class ShippedList : public ::testing::Test {
 protected:
  // Must come before the reference below, which points into it; members are initialized in the
  // order of their declaration.
  CatalogueResult result = LoadCatalogue(std::optional<std::string>(ShippedListText()));
  // If the list could not be loaded, the result holds something other than a Catalogue and
  // std::get throws, which fails the test before its body runs.
  const Catalogue& catalogue = std::get<Catalogue>(result);

  // Throws for an unknown name, so callers get a valid reference and a failure that names the
  // missing entry.
  const VirusEntry& Entry(const std::string& name) const {
    const VirusEntry* entry = catalogue.FindVirus(Padded(name));
    if (entry == nullptr) throw std::runtime_error(name + " is not in the list");
    return *entry;
  }
};

TEST_F(ShippedList, KnownEntriesFieldByField) {
  // The rows cover a plain size, a size of 0 and the three special sizes, entries with and without
  // variants, and a code that ends in a blank ("Lisbon ").
  struct Case {
    std::string name;
    int variants;
    std::string scanCode;
    std::bitset<kFeatureCount> features;
    int size;
    std::bitset<kDamageCount> damages;
  } const cases[] = {
      {"Amst", 0, "Amst", Features({F::ComInfector}), 847, Damages({D::ProgramFileDamage})},
      {"Cascade", 2, "170x", Features({F::Encrypting, F::Resident, F::ComInfector}), 1701,
       Damages({D::RuntimeDamage, D::ProgramFileDamage})},
      {"Stoned", 4, "Stoned", Features({F::Resident, F::FloppyBootInfector, F::PartitionTableInfector}),
       SizeNotApplicable, Damages({D::BootSectorDamage, D::FileLinkageDamage})},
      {"4096", 0, "4096",
       Features({F::Stealth, F::Encrypting, F::Resident, F::CommandComInfector, F::ComInfector,
                 F::ExeInfector, F::OverlayInfector}),
       4096, Damages({D::RuntimeDamage, D::ProgramFileDamage, D::DataFileDamage, D::FileLinkageDamage})},
      {"Dir-II", 20, "D2",
       Features(
           {F::Stealth, F::Encrypting, F::Resident, F::ComInfector, F::ExeInfector, F::DirectoryInfector}),
       1024, Damages({D::FormatDamage, D::FileLinkageDamage})},
      {"Jerusalem", 0, "Jeru", Features({F::Resident, F::ComInfector, F::ExeInfector, F::OverlayInfector}),
       1813, Damages({D::RuntimeDamage, D::ProgramFileDamage})},
      {"Lisbon", 0, "Lisbon ", Features({F::ComInfector}), 648, Damages({D::ProgramFileDamage})},
      {"Lehigh", 0, "Lehi", Features({F::Resident, F::CommandComInfector}), SizeOverwrites,
       Damages({D::BootSectorDamage, D::FormatDamage})},
      {"Zero Hunt", 0, "ZHunt", Features({F::Resident, F::ComInfector}), 0, {}},
      {"Maltese Amoeba", 0, "Amoeba", Features({F::Encrypting, F::Resident, F::ComInfector, F::ExeInfector}),
       SizeUnknown, Damages({D::BootSectorDamage, D::FormatDamage})},
      {"Pakistani", 0, "Pakist", Features({F::Stealth, F::Resident, F::FloppyBootInfector}),
       SizeNotApplicable, Damages({D::BootSectorDamage})},
      {"Tequila", 4, "Tequila",
       Features({F::Stealth, F::Encrypting, F::Resident, F::ExeInfector, F::PartitionTableInfector}), 2468,
       Damages({D::RuntimeDamage})},
  };
  for (const auto& c : cases) {
    // The expectations below carry no message of their own; this adds the entry's name to each
    // failure.
    SCOPED_TRACE(c.name);
    const VirusEntry& entry = Entry(c.name);
    EXPECT_EQ(entry.name, Padded(c.name));
    EXPECT_EQ(entry.variants, c.variants);
    EXPECT_EQ(entry.scanCode, c.scanCode);
    EXPECT_EQ(entry.features, c.features);
    EXPECT_EQ(entry.sizeIncrease, c.size);
    EXPECT_EQ(entry.damages, c.damages);
  }
}

// An example is chosen by comparing codes exactly, so a missing code would leave a gap in the
// examples and a doubled one would list two viruses.
TEST_F(ShippedList, EachFixedExampleCodeNamesOneEntry) {
  for (const std::string code : {"Amst", "170x", "Stoned", "4096", "D2"}) {
    int found = 0;
    // The comparison is a bool and adds 1 for a match and 0 otherwise.
    for (const auto& entry : catalogue.Entries()) found += entry.scanCode == code;
    EXPECT_EQ(found, 1) << code;
  }
}

TEST_F(ShippedList, HoldsEveryKindOfVirusAndEverySizeWord) {
  EXPECT_GE(catalogue.Size(), 101u);
  EXPECT_EQ(catalogue.Entries().back().name, "UVO");
  std::bitset<kFeatureCount> features;
  std::bitset<kDamageCount> damages;
  std::set<int> sizeKinds;
  // Leaves out the last entry, the user virus, which does not come from the list and must not fill
  // a gap in it.
  for (const auto& entry : catalogue.Entries().first(catalogue.Size() - 1)) {
    EXPECT_EQ(entry.name.size(), VirusEntry::kNameMax) << entry.name;
    // A bracket or a control character here would mean that the name was cut in the wrong place
    // and took in part of the next column.
    EXPECT_EQ(entry.name.find_first_of("([\r\t"), std::string::npos) << entry.name;
    features |= entry.features;
    damages |= entry.damages;
    // Real sizes are folded into 1, so 847 and 1813 count as one kind, while 0 and the special
    // sizes stand for themselves. This works because none of the special sizes is positive.
    sizeKinds.insert(entry.sizeIncrease > 0 ? 1 : entry.sizeIncrease);
  }
  // Each feature and each damage must occur in at least one entry of the list, or its bit stays
  // clear.
  EXPECT_TRUE(features.all());
  EXPECT_TRUE(damages.all());
  EXPECT_EQ(sizeKinds, (std::set<int>{1, 0, SizeOverwrites, SizeNotApplicable, SizeUnknown}));
}

// The word after the scan code names the laboratory's own cleaner or none.
TEST_F(ShippedList, TheCleanerColumnNamesOnlyTheLaboratorysCleaner) {
  const std::string text = ShippedListText();
  // The entries start after the rule, the first line that begins with a dash. The position found
  // is that of the line break before it.
  const auto rule = text.find("\n-");
  ASSERT_NE(rule, std::string::npos);
  // Starting at rule + 1 steps over that line break, so the next one found ends the rule itself;
  // one further on is the first entry.
  std::size_t at = text.find('\n', rule + 1) + 1;
  int lines = 0;
  // An empty line ends the entries, so text after it is not read as viruses.
  while (at < text.size() && text[at] != '\n') {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    // The name alone fills 22 characters, and the line is indexed at 22 below, so a shorter one
    // has to stop the test here.
    ASSERT_GT(line.size(), 22u) << line;
    // After the 22 characters of the name: the variants and the code, then the word.
    std::size_t word = 22;
    // A part that opens with a bracket is passed over up to its first blank. Without one, the
    // search for the word starts right after the name.
    if (line[word] == '(' || line[word] == '[') word = line.find(' ', word);
    word = line.find_first_not_of(' ', word);
    // The word runs to the next blank: if it starts at 30 and the blank is at 38, its 8 characters
    // are taken.
    const std::string cleaner = line.substr(word, line.find(' ', word) - word);
    EXPECT_TRUE(cleaner == "RODIZADA" || cleaner == "none") << line;
    ++lines;
    at = end + 1;
  }
  // The one entry more is the user virus. Equal counts also show that the reader dropped no line.
  EXPECT_EQ(static_cast<std::size_t>(lines) + 1, catalogue.Size());
}

}  // namespace
}  // namespace quorix::virus
