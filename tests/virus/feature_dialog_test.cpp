#include "virus/feature_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "virus/catalogue.h"
#include "virus_test_support.h"

namespace quorix::virus {
namespace {

using F = VirusFeature;
using D = VirusDamage;
using testing::Damages;
using testing::Features;

TEST(FeatureDialog, TheFreshUserVirusTicksOnlyTheComRow) {
  const FeatureDialogItems items = BuildFeatureDialog(FreshUserVirus());
  // The order matters as much as the text, since toggling and applying go by row number.
  const std::array<std::string, FeatureDialogItems::kRows> expected = {
      " Please select",
      " ",
      " Features",
      "[ ] Stealth",
      "[ ] Resident",
      "[ ] Command.Com",
      "[X] COM infecting",
      "[ ] EXE infecting",
      "[ ] Directories",
      "[ ] Boot sector",
      " ",
      " Damage types",
      "[ ] Runtime error",
      "[ ] Format",
      "Ok",
  };
  EXPECT_EQ(items.rows, expected);
}

TEST(FeatureDialog, BuildTicksEachBoxWhoseFeatureOrDamageIsSet) {
  VirusEntry user = FreshUserVirus();
  user.Set(F::Stealth, true);
  user.Set(F::DirectoryInfector, true);
  user.Set(F::FloppyBootInfector, true);
  user.Set(F::Encrypting, true);  // its row is no check box
  user.Set(D::FormatDamage, true);
  const FeatureDialogItems items = BuildFeatureDialog(user);
  EXPECT_EQ(items.rows[1], " ");
  EXPECT_EQ(items.rows[3], "[X] Stealth");
  EXPECT_EQ(items.rows[6], "[X] COM infecting");
  EXPECT_EQ(items.rows[8], "[X] Directories");
  EXPECT_EQ(items.rows[9], "[X] Boot sector");
  EXPECT_EQ(items.rows[12], "[ ] Runtime error");
  EXPECT_EQ(items.rows[13], "[X] Format");
}

TEST(FeatureDialog, TheRowsReadBackIntoTheUserVirus) {
  VirusEntry user = FreshUserVirus();
  FeatureDialogItems items = BuildFeatureDialog(user);
  // A click on a check box switches its mark, as the selection list does.
  const auto toggle = [&items](std::size_t row) {
    char& mark = items.rows[row][1];
    mark = mark == 'X' ? ' ' : 'X';
  };
  // Clear COM, tick EXE: an EXE infector only.
  toggle(6);
  toggle(7);
  ApplyFeatureDialog(items, user);
  EXPECT_EQ(user.features, Features({F::ExeInfector}));
  EXPECT_TRUE(user.damages.none());
  // The marks are kept; building again from the changed virus shows the same.
  EXPECT_EQ(BuildFeatureDialog(user).rows, items.rows);

  for (const std::size_t row : {3u, 4u, 5u, 8u, 9u, 12u, 13u}) toggle(row);
  ApplyFeatureDialog(items, user);
  EXPECT_EQ(user.features, Features({F::Stealth, F::Resident, F::CommandComInfector, F::ExeInfector,
                                     F::DirectoryInfector, F::FloppyBootInfector}));
  EXPECT_EQ(user.damages, Damages({D::RuntimeDamage, D::FormatDamage}));
  EXPECT_EQ(BuildFeatureDialog(user).rows, items.rows);
}

TEST(FeatureDialog, RowsThatAreNoBoxesClearTheirsAndTheRestIsLeftAlone) {
  VirusEntry user = FreshUserVirus();
  user.Set(F::Encrypting, true);
  user.Set(F::OverlayInfector, true);
  user.Set(F::HardDiskBootInfector, true);
  user.Set(F::PartitionTableInfector, true);
  user.Set(D::BootSectorDamage, true);
  user.Set(D::ProgramFileDamage, true);
  user.Set(D::DataFileDamage, true);
  user.Set(D::FileLinkageDamage, true);
  // Nothing is toggled between building and applying, yet Encrypting, OverlayInfector,
  // HardDiskBootInfector and BootSectorDamage are lost, because their rows carry no mark.
  // PartitionTableInfector and three of the damages have no row that is read back, so they keep
  // their values.
  ApplyFeatureDialog(BuildFeatureDialog(user), user);
  EXPECT_EQ(user.features, Features({F::ComInfector, F::PartitionTableInfector}));
  EXPECT_EQ(user.damages, Damages({D::ProgramFileDamage, D::DataFileDamage, D::FileLinkageDamage}));
}

TEST(FeatureDialog, ShortOrStrangeRowsReadAsUnticked) {
  VirusEntry user = FreshUserVirus();
  FeatureDialogItems items = BuildFeatureDialog(user);
  // COM was ticked, so a row too short to hold a mark has to clear the feature, not leave it as it
  // was.
  items.rows[6] = "[";
  items.rows[7] = "";
  items.rows[3] = "[x] Stealth";  // only an upper-case X ticks
  items.rows[4] = "?X";           // the mark counts even outside a box
  ApplyFeatureDialog(items, user);
  // The mark is the second character of a row, whatever the first is, so "?X" sets Resident and
  // the other changed rows set nothing.
  EXPECT_EQ(user.features, Features({F::Resident}));
}

}  // namespace
}  // namespace quorix::virus
