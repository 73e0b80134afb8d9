// The damages: the hard disk on a black day, a deleted file, the sneeze and
// the cake request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/run_flags.h"
#include "engine_test_lab.h"
#include "fsys/free_space_check.h"

namespace quorix::virus::testing {
namespace {

struct DateCase {
  int year, month, day;
  bool black;
};

TEST(Damage, OnABlackDayTheHardDiskIsWipedAndItsFreeSpaceStays) {
  const DateCase cases[] = {
      {1993, 4, 1, true},     // the 1st of April
      {1992, 11, 13, true},   // a Friday the 13th
      {1992, 10, 13, false},  // a Tuesday the 13th
      {1992, 4, 2, false},
  };
  for (const auto& c : cases) {
    EngineLab t;
    t.Plant(TestVirus("Wiper", {VF::ComInfector}, 400, {VD::FormatDamage}), nullptr);
    t.fs().SetSimDate(c.year, c.month, c.day);
    auto held = t.File("\\", "SONG.COM");
    auto heldDir = t.Dir("\\DOS");
    const std::int32_t freeBefore = t.hardDisk().FreeBytes();
    t.engine().Damage(virus::DamageKind::HardDisk);
    auto& root = *t.hardDisk().root;
    EXPECT_EQ(root.files.RingIsEmpty() && root.subdirs.RingIsEmpty(), c.black) << c.month << "/" << c.day;
    EXPECT_EQ(t.hardDisk().FreeBytes(), freeBefore);
    EXPECT_EQ(fsys::CheckFreeSpace(t.hardDisk(), "C:"), std::nullopt);  // the lost space is the disk's
    EXPECT_EQ(t.BoxesSaying("Virus damage:", "Hard disk delete"), c.black ? 1u : 0u);
    // What someone still holds stays usable; a wiped directory is off the disk.
    EXPECT_EQ(held->name.base, "SONG");
    EXPECT_EQ(heldDir->Disk() == nullptr, c.black);
    if (c.black) {
      const auto rows = t.Type("DIR");
      for (const auto& row : rows) EXPECT_EQ(row.find("COMMAND"), std::string::npos) << row;
    }
  }
}

TEST(Damage, ADataFileVirusDeletesOneFileOfCEvenReadOnlyAndNamesItWithItsDot) {
  EngineLab t;
  t.lab.trace.SetTraceMode(true);
  t.Plant(TestVirus("Eater", {VF::ComInfector}, 400, {VD::DataFileDamage}), nullptr);
  auto noExtension = t.AddFile(*t.Dir("\\TEMP"), "README", 100, [](dos::Pc&, const CommandArgs&, bool) {});
  noExtension->SetAttributes(0x0101);
  // Only this file is left on C:, so it is the one deleted.
  auto& root = *t.hardDisk().root;
  for (const auto& sub : root.subdirs)
    if (sub->name != "TEMP") sub->files.RingDisposeAll();
  root.files.RingDisposeAll();
  const std::int32_t freeBefore = t.hardDisk().FreeBytes();
  t.engine().Damage(virus::DamageKind::HardDisk);
  EXPECT_EQ(t.BoxesSaying("Virus damage:", "delete C:\\TEMP\\README."), 1u);
  EXPECT_TRUE(t.Dir("\\TEMP")->files.RingIsEmpty());
  EXPECT_EQ(t.hardDisk().FreeBytes(), freeBefore + 100);
  // With no file left there is nothing to delete.
  t.boxes.clear();
  t.engine().Damage(virus::DamageKind::HardDisk);
  EXPECT_TRUE(t.boxes.empty());
}

TEST(Damage, TheSneezeClearsTheScreen) {
  EngineLab t;
  t.Plant(TestVirus("Sneezer", {VF::ComInfector}, 400, {VD::RuntimeDamage}), nullptr);
  t.engine().Damage(virus::DamageKind::AnnoyingOutput);
  EXPECT_EQ(t.rows, (std::vector<std::string>{"HAA ...", "HAAA ...", "HAAAA ...", "HATSCHI !!!", "(danke)"}));
  EXPECT_EQ(t.BoxesSaying("Virus damage:", "Annoying output to screen"), 1u);
}

TEST(Damage, TheCakeRequestEndsOnlyOnCake) {
  EngineLab t;
  t.lab.trace.SetTraceMode(false);
  t.Plant(TestVirus("Hungry", {VF::ComInfector}, 400, {VD::RuntimeDamage}), nullptr);
  t.Answer({"CAKE", " cake", "cake ", "cake"});
  t.engine().Damage(virus::DamageKind::AnnoyingInput);
  std::size_t asked = 0;
  for (const auto& row : t.rows) asked += row.rfind("I AM HUNGRY ...   GIVE ME A CAKE > ", 0) == 0;
  EXPECT_EQ(asked, 4u);
  // The closing line is longer than a row.
  std::string all;
  for (const auto& row : t.rows) all += row;
  EXPECT_NE(all.find("<smack>  <smack>  <smack>  <smack>  <smack>  <smack>  <gulp>"), std::string::npos);
}

TEST(Damage, TheCakeRequestEndsWithoutItsLastLinesWhenTheWindowCloses) {
  EngineLab t;
  t.lab.trace.SetTraceMode(false);
  t.Plant(TestVirus("Hungry", {VF::ComInfector}, 400, {VD::RuntimeDamage}), nullptr);
  t.Answer({"pie"});
  t.engine().Damage(virus::DamageKind::AnnoyingInput);  // then the input runs out: the window closes
  EXPECT_TRUE(t.lab.flags.Interrupted() || t.platform.CloseRequested());
  t.lab.console().WriteLine("");
  for (const auto& row : t.rows) EXPECT_EQ(row.find("<gulp>"), std::string::npos) << row;
}

TEST(Damage, AnyOtherKindDoesNothing) {
  EngineLab t;
  t.Plant(TestVirus("Odd", {VF::ComInfector}, 400, {VD::FormatDamage, VD::DataFileDamage}), nullptr);
  t.engine().Damage(static_cast<virus::DamageKind>(3));
  t.engine().Damage(static_cast<virus::DamageKind>(255));
  EXPECT_TRUE(t.boxes.empty());
  EXPECT_TRUE(t.rows.empty());
}

}  // namespace
}  // namespace quorix::virus::testing
