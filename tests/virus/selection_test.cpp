/*
 * Checks how a Selection picks entries out of a Catalogue: by one feature, as a whole, or by a
 * list of example codes. A selection holds pointers to the catalogue's own entries, so the
 * catalogue has to outlive it. Each call replaces what the one before had chosen and keeps the
 * catalogue's order. For the examples there are fifteen slots, five with fixed codes and ten
 * filled from the command line, and an entry is chosen when its scan code equals a slot exactly.
 */
#include "virus/selection.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "virus/catalogue.h"

namespace quorix::virus {
namespace {

using Names = std::vector<std::string>;

using F = VirusFeature;

// Only the name, the code and the features are filled in, as the filters look at nothing else; the
// other fields keep their defaults.
VirusEntry Make(std::string name, std::string code, std::initializer_list<F> features) {
  VirusEntry entry;
  entry.name = std::move(name);
  entry.scanCode = std::move(code);
  for (const auto feature : features) entry.Set(feature, true);
  return entry;
}

// A small catalogue with one virus of each kind the menu filters by.
class SelectionTest : public ::testing::Test {
 protected:
  // Given out of order on purpose: the catalogue sorts by name, digits before letters, and adds
  // the user virus UVO at the end. The expected lists below rely on both.
  Catalogue catalogue{{
      Make("Vienna", "Vien", {F::ComInfector, F::CommandComInfector}),
      Make("Stoned", "Stoned", {F::Resident, F::FloppyBootInfector, F::PartitionTableInfector}),
      Make("Jerusalem", "Jeru", {F::Resident, F::ComInfector, F::ExeInfector, F::OverlayInfector}),
      Make("Cascade", "170x", {F::Encrypting, F::Resident, F::ComInfector}),
      Make("Only MBR", "MBR", {F::PartitionTableInfector}),
      Make("Hard Boot", "HBoot", {F::HardDiskBootInfector}),
      Make("4096", "4096", {F::Stealth, F::Resident, F::ExeInfector}),
      Make("Dir-II", "D2", {F::DirectoryInfector, F::Resident}),
      Make("Amst", "Amst", {F::ComInfector}),
      Make("Amst look-alike", "Amst   ", {F::ComInfector}),
      Make("Blank code", "", {}),
  }};
  // Declared after the catalogue and therefore destroyed before it, so its pointers do not outlive
  // the entries.
  Selection selection;

  // Names are easier to read in a failed comparison than pointers, and they show the order too.
  std::vector<std::string> Chosen() const {
    std::vector<std::string> names;
    for (const VirusEntry* entry : selection.Entries()) names.push_back(entry->name);
    return names;
  }
};

TEST_F(SelectionTest, ByFeatureListsTheEntriesInCatalogueOrderUserVirusIncluded) {
  struct Case {
    VirusFeature feature;
    Names names;
  } const cases[] = {
      {F::ComInfector, {"Amst", "Amst look-alike", "Cascade", "Jerusalem", "Vienna", "UVO"}},
      {F::ExeInfector, {"4096", "Jerusalem"}},
      {F::OverlayInfector, {"Jerusalem"}},
      {F::CommandComInfector, {"Vienna"}},
      {kAnyBootFeature, {"Hard Boot", "Only MBR", "Stoned"}},
      {F::Resident, {"4096", "Cascade", "Dir-II", "Jerusalem", "Stoned"}},
      {F::Stealth, {"4096"}},
      {F::Encrypting, {"Cascade"}},
  };
  // The same selection goes through all the rows, so an entry left over from an earlier filter
  // would show up as a surplus name.
  for (const auto& c : cases) {
    selection.SelectByFeature(catalogue, c.feature);
    EXPECT_EQ(Chosen(), c.names) << static_cast<int>(c.feature);
    EXPECT_EQ(selection.Count(), c.names.size());
  }
}

TEST_F(SelectionTest, AFilterThatMatchesNothingLeavesAnEmptySelection) {
  const Catalogue noOverlays{{Make("Vienna", "Vien", {F::ComInfector})}};
  // Filled first, so that the empty result proves the old choice was dropped and not merely that
  // nothing was added.
  selection.SelectAll(catalogue);
  selection.SelectByFeature(noOverlays, F::OverlayInfector);
  EXPECT_EQ(selection.Count(), 0u);
  EXPECT_TRUE(selection.Entries().empty());
}

TEST_F(SelectionTest, AllIsTheWholeCatalogueInOrder) {
  selection.SelectAll(catalogue);
  ASSERT_EQ(selection.Count(), catalogue.Size());
  // Addresses are compared: the selection must point to the catalogue's entries, and equal copies
  // would not do.
  for (std::size_t i = 0; i < catalogue.Size(); ++i)
    EXPECT_EQ(selection.Entries()[i], &catalogue.Entries()[i]);
  EXPECT_EQ(selection.Entries().back(), &catalogue.UserVirus());
}

TEST_F(SelectionTest, ExamplesMatchTheFixedCodesExactly) {
  // Slots 6 to 15 are empty, so the entry without a code is listed as well.
  selection.SelectExamples(catalogue, {});
  // "Amst look-alike" is missing because its code ends in three blanks and codes are compared
  // without trimming.
  EXPECT_EQ(Chosen(), (Names{"4096", "Amst", "Blank code", "Cascade", "Dir-II", "Stoned"}));
  EXPECT_EQ(selection.ExampleCodes()[0], "Amst");
  EXPECT_EQ(selection.ExampleCodes()[4], "D2");
}

TEST_F(SelectionTest, ExamplesTakeCommandLineArgumentsWithoutASlash) {
  // Each argument has its own slot, counted from index 5: "Jeru" is the second and goes to index
  // 6. The two with a slash, at its start or inside, fill nothing, but the arguments after them do
  // not move up.
  const std::vector<std::string> arguments = {"/3", "Jeru", "a/b", "Vien"};
  selection.SelectExamples(catalogue, arguments);
  const auto& slots = selection.ExampleCodes();
  EXPECT_EQ(slots[5], "");  // slot 6: the switch /3 leaves it as it was
  EXPECT_EQ(slots[6], "Jeru");
  EXPECT_EQ(slots[7], "");
  EXPECT_EQ(slots[8], "Vien");
  EXPECT_EQ(Chosen(),
            (Names{"4096", "Amst", "Blank code", "Cascade", "Dir-II", "Jerusalem", "Stoned", "Vienna"}));

  // Refilled identically at the next use.
  selection.SelectExamples(catalogue, arguments);
  EXPECT_EQ(selection.ExampleCodes(), slots);
  // A second use with the same arguments must not list any entry twice.
  EXPECT_EQ(selection.Count(), 8u);
}

TEST_F(SelectionTest, OnlyTenArgumentsCountAndEachIsCutTo22Characters) {
  std::vector<std::string> arguments;
  for (int k = 1; k <= 12; ++k) arguments.push_back("A" + std::to_string(k));
  // The tenth argument, which goes to the last slot, index 14, and is 8 characters too long for
  // it.
  arguments[9] = std::string(30, 'L');
  // This is the code of the entry "Hard Boot", so taking an eleventh argument would also show in
  // the names chosen.
  arguments[10] = "HBoot";  // argument 11: no slot left for it
  selection.SelectExamples(catalogue, arguments);
  const auto& slots = selection.ExampleCodes();
  EXPECT_EQ(slots[5], "A1");
  // Argument 9 lies at index 5 + 9 - 1 = 13.
  EXPECT_EQ(slots[13], "A9");
  EXPECT_EQ(slots[14], std::string(22, 'L'));
  EXPECT_EQ(std::find(slots.begin(), slots.end(), "HBoot"), slots.end());
  // With every slot filled, the entry without a code no longer matches.
  EXPECT_EQ(Chosen(), (Names{"4096", "Amst", "Cascade", "Dir-II", "Stoned"}));
}

}  // namespace
}  // namespace quorix::virus
