// When a planted virus becomes active: every run of an infected program,
// every command line while it is resident, the boots, and the stealth DIR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dos.h"
#include "engine_test_lab.h"
#include "memory/memory.h"

namespace quorix::virus::testing {
namespace {

// A COM infector that does its run-time damage at every fifth activation.
VirusEntry Sneezer() { return TestVirus("Sneezer", {VF::ComInfector}, 500, {VD::RuntimeDamage}); }

// Counts message boxes instead of asking the engine, so the figure is a running total since the
// lab began or boxes was last cleared.
std::size_t Damages(const EngineLab& t) { return t.BoxesSaying("Virus damage:"); }

TEST(Activation, EveryFifthRunOfAnInfectedProgramReleasesADamage) {
  EngineLab t;
  t.AnswerEveryQuestion("cake");
  t.Plant(Sneezer(), t.File("\\", "SONG.COM"));
  // Runs 1 to 4 leave the count at 1 to 4 with no damage. Run 5 brings it back to 0 and releases
  // the first damage, and run 10 does the same for the second.
  for (int run = 1; run <= 10; ++run) {
    t.Type("SONG");
    EXPECT_EQ(t.engine().ActivationCount(), run % 5) << run;
    EXPECT_EQ(Damages(t), static_cast<std::size_t>(run / 5)) << run;
  }
  // Each run infected one more COM file of C: (none on an empty A:).
  EXPECT_EQ(t.BoxesSaying("Infection attack program virus", "drive A"), 10u);
}

TEST(Activation, ANewPlantingStartsTheCountAgain) {
  EngineLab t;
  t.AnswerEveryQuestion("cake");
  const auto song = t.File("\\", "SONG.COM");
  const VirusEntry& virus = t.Plant(Sneezer(), song);
  for (int run = 0; run < 4; ++run) t.Type("SONG");
  EXPECT_EQ(t.engine().ActivationCount(), 4);
  // No file is named here, yet SONG.COM still carries the virus from the first planting, so the
  // runs below go on activating it.
  t.engine().PlantVirus(virus, t.hardDisk(), nullptr);
  for (int run = 0; run < 4; ++run) t.Type("SONG");
  // Had the old count of 4 survived, the first run after the new planting would have been the
  // fifth and this would read 1.
  EXPECT_EQ(Damages(t), 0u);
  t.Type("SONG");
  EXPECT_EQ(Damages(t), 1u);
}

TEST(Activation, AVirusWithoutTheseDamagesNeverDoesDamage) {
  EngineLab t;
  t.Plant(TestVirus("Harmless", {VF::ComInfector}, 100, {VD::ProgramFileDamage, VD::BootSectorDamage}),
          t.File("\\", "SONG.COM"));
  // Five runs make one full round of the count, so a damage due at the fifth would have shown by
  // the end of the loop.
  for (int run = 0; run < 5; ++run) t.Type("SONG");
  EXPECT_EQ(t.engine().ActivationCount(), 0);
  EXPECT_EQ(Damages(t), 0u);
}

// A resident COM infector that came with the program it infected.
struct ResidentLab : EngineLab {
  // Planting only infects the file; the run of SONG is what loads the virus. Each test therefore
  // starts with it resident and one activation already counted.
  ResidentLab() {
    Plant(TestVirus("Stayer", {VF::Resident, VF::ComInfector}, 300), File("\\", "SONG.COM"));
    Type("SONG");
  }
};

TEST(Residency, TheVirusStaysResidentAfterItsFirstInfectionUnderItsCatalogueName) {
  ResidentLab t;
  EXPECT_TRUE(t.engine().IsResident());
  EXPECT_TRUE(t.lab.memory().IsResidentLoaded("Stayer"));
  ASSERT_GE(t.boxes.size(), 2u);
  // The infection comes before the attempt to stay.
  const auto infecting = std::find_if(t.boxes.begin(), t.boxes.end(),
                                      [](const auto& box) { return box[1].rfind("Infecting C:", 0) == 0; });
  const auto staying = std::find_if(t.boxes.begin(), t.boxes.end(), [](const auto& box) {
    return box[1] == "Virus terminates and stays resident";
  });
  ASSERT_NE(staying, t.boxes.end());
  // If no infection box came, infecting is the end iterator, which lies behind staying, so this
  // check fails in that case too.
  EXPECT_LT(infecting, staying);
}

TEST(Residency, AResidentVirusActivatesBeforeEveryNonEmptyCommandLine) {
  ResidentLab t;
  EXPECT_EQ(t.engine().ActivationCount(), 1);
  t.Type("DIR");
  EXPECT_EQ(t.engine().ActivationCount(), 2);
  t.Type("XYZZY");  // mistyped
  EXPECT_EQ(t.engine().ActivationCount(), 3);
  t.Type("   ");  // an empty line is not carried out
  EXPECT_EQ(t.engine().ActivationCount(), 3);
  // DIR and the mistyped line make two. The constructor's run came before the virus was resident,
  // and the blank line adds nothing.
  EXPECT_EQ(t.BoxesSaying("Resident virus becoming active"), 2u);
}

TEST(Residency, AWarmBootKeepsTheResidentVirusAndAColdBootRemovesIt) {
  ResidentLab t;
  t.lab.dos().WarmBoot();
  EXPECT_TRUE(t.engine().IsResident());
  EXPECT_EQ((*t.lab.memory().Programs().begin())->name, "Stayer");
  // Read after the warm boot, so that only the effect of VER is measured. The remainder below
  // covers a count of 4, which goes round to 0.
  const int count = t.engine().ActivationCount();
  t.Type("VER");
  EXPECT_EQ(t.engine().ActivationCount(), (count + 1) % 5);

  // Emptied so that the removal message counted below can only come from the cold boot.
  t.boxes.clear();
  t.lab.dos().ColdBoot();
  EXPECT_FALSE(t.engine().IsResident());
  EXPECT_FALSE(t.lab.memory().IsResidentLoaded("Stayer"));
  EXPECT_EQ(t.BoxesSaying("Virus removed from memory"), 1u);
  t.boxes.clear();
  t.Type("VER");
  EXPECT_EQ(t.BoxesSaying("Resident virus becoming active"), 0u);
}

TEST(Residency, AVirusWithoutResidentNeverStaysInMemory) {
  EngineLab t;
  t.Plant(TestVirus("Visitor", {VF::ComInfector}, 300), t.File("\\", "SONG.COM"));
  t.Type("SONG");
  EXPECT_FALSE(t.engine().IsResident());
  EXPECT_FALSE(t.lab.memory().IsResidentLoaded("Visitor"));
}

TEST(Stealth, AResidentStealthVirusHidesTheGrowthFromDir) {
  EngineLab t;
  const auto song = t.File("\\", "SONG.COM");
  t.Plant(TestVirus("Hider", {VF::Stealth, VF::Resident, VF::ComInfector}, 1000), song);
  // Every call types a real DIR line, so once the virus is resident it activates first. Without a
  // matching row the empty string makes the searches below fail.
  auto songRow = [&t] {
    for (const auto& row : t.Type("DIR SONG.COM"))
      if (row.rfind("SONG", 0) == 0) return row;
    return std::string();
  };
  EXPECT_NE(songRow().find("24927"), std::string::npos);  // not resident yet: the grown size
  t.Type("SONG");
  ASSERT_TRUE(t.engine().IsResident());
  // The infected file has 23927 + 1000 = 24927 bytes; with the virus resident, DIR takes the 1000
  // off again.
  EXPECT_NE(songRow().find("23927"), std::string::npos);
  EXPECT_EQ(t.engine().VisibleFileSize(*song), 23927);
  t.lab.dos().ColdBoot();
  // The cold boot clears memory but not the disk: SONG.COM is still infected, and its full size
  // shows again.
  EXPECT_NE(songRow().find("24927"), std::string::npos);
}

TEST(Boot, BootingFromAnInfectedBootSectorActivatesTheVirus) {
  EngineLab t;
  t.lab.trace.SetTraceMode(false);
  t.Plant(TestVirus("Booter", {VF::Resident, VF::FloppyBootInfector, VF::HardDiskBootInfector}, -2), nullptr);
  ASSERT_TRUE(t.hardDisk().BootInfected());
  t.lab.dos().ColdBoot();
  EXPECT_TRUE(t.engine().IsResident());
  // No command has been typed yet, so this one activation comes from the boot itself.
  EXPECT_EQ(t.engine().ActivationCount(), 1);
  // Resident, it strikes the floppy put in next.
  t.Insert(2);
  t.Type("DIR A:");
  EXPECT_TRUE(t.fs().Floppy(2)->BootInfected());
}

}  // namespace
}  // namespace quorix::virus::testing
