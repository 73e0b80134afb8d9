// Choosing the virus in the Virus menu.
#include <gtest/gtest.h>

#include <string>

#include "engine_test_lab.h"
#include "memory/memory.h"

namespace quorix::virus::testing {
namespace {

// The shipped list, with Jerusalem (resident, COM and EXE) chosen, planted
// on C:\SONG.COM and run once, so that it is resident and has spread.
struct ChosenLab : EngineLab {
  ChosenLab() {
    lab.trace.SetTraceMode(false);
    EXPECT_FALSE(lab.LoadCatalogue());
    jerusalem = quorix::testing::ShippedVirus(lab, "Jerusalem");
    EXPECT_TRUE(jerusalem);
    EXPECT_EQ(engine().ChooseVirus(jerusalem->name), jerusalem);
    engine().PlantVirus(*jerusalem, hardDisk(), File("\\", "SONG.COM").get());
    Type("SONG");
    lab.trace.SetTraceMode(true);
  }
  const VirusEntry* jerusalem = nullptr;
};

TEST(ChooseVirus, TheSameVirusOrNoChoiceChangesNothing) {
  ChosenLab t;
  ASSERT_TRUE(t.engine().IsResident());
  const auto infected = t.InfectedFiles(t.hardDisk());
  ASSERT_GE(infected.size(), 2u);
  EXPECT_EQ(t.engine().ChooseVirus(t.jerusalem->name), t.jerusalem);
  EXPECT_EQ(t.engine().ChooseVirus(""), t.jerusalem);
  EXPECT_EQ(t.InfectedFiles(t.hardDisk()), infected);
  EXPECT_TRUE(t.engine().IsResident());
  EXPECT_TRUE(t.boxes.empty());
}

TEST(ChooseVirus, AnotherVirusLeavesMemoryAndEveryDiskClean) {
  ChosenLab t;
  t.fs().Floppy(3)->InfectBoot();
  const auto* stoned = quorix::testing::ShippedVirus(t.lab, "Stoned");
  ASSERT_TRUE(stoned);
  EXPECT_EQ(t.engine().ChooseVirus(stoned->name), stoned);
  EXPECT_EQ(stoned->scanCode, "Stoned");
  EXPECT_FALSE(t.engine().IsResident());
  EXPECT_FALSE(t.lab.memory().IsResidentLoaded(t.jerusalem->name));
  EXPECT_EQ(t.BoxesSaying("Virus removed from memory"), 1u);
  EXPECT_FALSE(t.hardDisk().DiskInfected());
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(t.fs().Floppy(n)->DiskInfected()) << n;
  // The planted virus stays the active one until the next planting.
  EXPECT_EQ(t.lab.catalogue().ActiveVirus(), t.jerusalem);
  EXPECT_EQ(t.lab.catalogue().CurrentVirus(), stoned);
}

TEST(ChooseVirus, AnUnknownNameLeavesNoCurrentVirus) {
  EngineLab t;
  EXPECT_EQ(t.engine().ChooseVirus(""), nullptr);
  EXPECT_EQ(t.engine().ChooseVirus("No such virus"), nullptr);
  EXPECT_EQ(t.lab.catalogue().CurrentVirus(), nullptr);
}

}  // namespace
}  // namespace quorix::virus::testing
