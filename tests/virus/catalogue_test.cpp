/*
 * Tests the catalogue in memory: entries sorted by name with the user-defined virus appended,
 * exact lookup by name, and the chosen and planted viruses held as pointers to entries. All tests
 * but the last build a Catalogue straight from hand-made entries; the last sends list text through
 * LoadCatalogue. Entries(), FindVirus and UserVirus give out addresses of the same stored entries,
 * so several checks compare pointers to tell an entry from one that merely has the same name.
 */
#include "virus/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "virus/catalogue_reader.h"
#include "virus_test_support.h"

namespace quorix::virus {
namespace {

using testing::Columns;
using testing::ListOf;

VirusEntry Named(std::string name, std::string code = "") {
  VirusEntry entry;
  entry.name = std::move(name);
  entry.scanCode = std::move(code);
  return entry;
}

TEST(Catalogue, TheListInNameOrderThenTheUserDefinedVirusLast) {
  // "UVO" would sort between "Tiny" and "Vienna"; it is appended, not sorted in.
  const Catalogue catalogue({Named("Vienna"), Named("Cascade"), Named("Tiny"), Named("Amst")});
  std::vector<std::string> names;
  for (const auto& entry : catalogue.Entries()) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Amst", "Cascade", "Tiny", "Vienna", "UVO"}));
  EXPECT_EQ(catalogue.Size(), 5u);
}

TEST(Catalogue, TheUserDefinedVirusStartsAsAComInfectorOfUnknownSize) {
  const Catalogue catalogue({});
  ASSERT_EQ(catalogue.Size(), 1u);
  const VirusEntry& user = catalogue.UserVirus();
  // With an empty list the user-defined virus is entry 0. Comparing addresses shows that
  // UserVirus() gives the stored entry, not a copy.
  EXPECT_EQ(&user, &catalogue.Entries()[0]);
  EXPECT_EQ(user.name, "UVO");
  EXPECT_EQ(user.scanCode, "UVO");
  EXPECT_EQ(user.variants, 0);
  EXPECT_EQ(user.sizeIncrease, SizeUnknown);
  EXPECT_EQ(user.features, testing::Features({VirusFeature::ComInfector}));
  EXPECT_TRUE(user.damages.none());
}

TEST(Catalogue, FindVirusWantsTheNameExactlyAndGivesTheFirstOfEqualNames) {
  // The two "Stoned" entries have equal names, so "first" is found only if sorting keeps the order
  // in which they were given.
  const Catalogue catalogue({Named("Stoned", "first"), Named("Stoned ", "blank"), Named("Stoned", "second"),
                             Named("stoned", "lower"), Named("UVO", "listed")});
  struct Case {
    std::string name;
    std::string code;  // empty: none found
  } const cases[] = {
      {"Stoned", "first"}, {"Stoned ", "blank"}, {"stoned", "lower"},
      {"Stone", ""},       {"Stoned  ", ""},     {"", ""},
      {"UVO", "listed"},  // a listed entry of that name comes before the user-defined one
  };
  for (const auto& c : cases) {
    const VirusEntry* found = catalogue.FindVirus(c.name);
    if (c.code.empty()) {
      EXPECT_EQ(found, nullptr) << '"' << c.name << '"';
    } else {
      // Ends the test on null, because the next check dereferences the result.
      ASSERT_NE(found, nullptr) << '"' << c.name << '"';
      EXPECT_EQ(found->scanCode, c.code) << '"' << c.name << '"';
    }
  }
  const Catalogue plain({Named("Vienna")});
  EXPECT_EQ(plain.FindVirus("UVO"), &plain.UserVirus());
}

TEST(Catalogue, ChosenAndPlantedVirusesAreEntriesOfThisCatalogue) {
  Catalogue catalogue({Named("Cascade"), Named("Vienna")});
  EXPECT_EQ(catalogue.CurrentVirus(), nullptr);
  EXPECT_EQ(catalogue.ActiveVirus(), nullptr);

  const VirusEntry* vienna = catalogue.FindVirus("Vienna");
  catalogue.SetCurrentVirus(vienna);
  catalogue.SetActiveVirus(&catalogue.UserVirus());
  EXPECT_EQ(catalogue.CurrentVirus(), vienna);
  EXPECT_EQ(catalogue.ActiveVirus(), &catalogue.UserVirus());

  // This Vienna has the right name but belongs to another catalogue, so it is refused, and the
  // earlier choice is cleared rather than kept.
  const Catalogue other({Named("Vienna")});
  catalogue.SetCurrentVirus(other.FindVirus("Vienna"));
  EXPECT_EQ(catalogue.CurrentVirus(), nullptr);

  // Moving the catalogue (as the loader's result is moved into the lab) keeps them.
  catalogue.SetCurrentVirus(vienna);
  // The pointer was taken before the move, so the checks below hold only if the entries keep their
  // addresses when the catalogue changes hands.
  const Catalogue moved = std::move(catalogue);
  EXPECT_EQ(moved.CurrentVirus(), vienna);
  EXPECT_EQ(moved.FindVirus("Vienna"), vienna);
}

TEST(Catalogue, TheSizeCountsEveryEntryLinePlusOne) {
  const std::string plain = Columns("..........");
  // The empty line ends the list, so After is not read: three entries and the user-defined one
  // make 4. The two lines named B keep their order, B before B2.
  const CatalogueResult result = LoadCatalogue(
      std::optional<std::string>(ListOf({"B[B]  R  " + plain + "  1", "A[A]  R  " + plain + "  2",
                                         "B[B2]  R  " + plain, "", "After[X]  R  " + plain})));
  const auto* catalogue = std::get_if<Catalogue>(&result);
  ASSERT_NE(catalogue, nullptr);
  ASSERT_EQ(catalogue->Size(), 4u);
  EXPECT_EQ(catalogue->Entries()[0].scanCode, "A");
  EXPECT_EQ(catalogue->Entries()[1].scanCode, "B");
  EXPECT_EQ(catalogue->Entries()[2].scanCode, "B2");
  EXPECT_EQ(catalogue->FindVirus("After"), nullptr);
}

}  // namespace
}  // namespace quorix::virus
