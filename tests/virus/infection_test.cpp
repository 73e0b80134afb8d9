// Planting and the attacks on program files and boot sectors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine_test_lab.h"
#include "support/free_space.h"
#include "virus/pick_random_file.h"

namespace quorix::virus::testing {
namespace {

// What one attack on C: infects besides the carrier, by the virus's features.
struct CommandComCase {
  // Printed with a failed expectation, to tell which row of the table it came from.
  const char* what;
  // Set on an entry that starts with no features, so the row alone decides which steps the attack
  // has.
  std::vector<VirusFeature> features;
  bool commandCom;  // COMMAND.COM is infected (by its own step, or picked as a COM file)
  // COMMAND.COM counts here too, so the free space must fall by 700 bytes times this number.
  std::size_t infections;
  // Empty skips the check. The first row needs that, since its two victims end in COM and EXE.
  std::string extension;  // of every file infected besides the carrier
};

TEST(ProgramAttack, TheCommandComStepFollowsTheFeatures) {
  const CommandComCase cases[] = {
      {"COMMAND.COM and EXE: both, the growth twice", {VF::CommandComInfector, VF::ExeInfector}, true, 2, ""},
      {"COMMAND.COM only", {VF::CommandComInfector}, true, 1, "COM"},
      {"COMMAND.COM and COM: no step of its own", {VF::CommandComInfector, VF::ComInfector}, false, 1, "COM"},
      {"EXE only", {VF::ExeInfector}, false, 1, "EXE"},
  };
  for (const auto& c : cases) {
    EngineLab t;
    t.lab.trace.SetTraceMode(false);
    VirusEntry entry = TestVirus("Case", {}, 700);
    for (const auto feature : c.features) entry.Set(feature, true);
    t.Plant(entry, t.File("\\", "COUNTER.EXE"));
    const std::int32_t freeBefore = t.hardDisk().FreeBytes();

    t.Type("COUNTER");
    std::vector<std::string> others;
    for (const auto& path : t.InfectedFiles(t.hardDisk()))
      if (path != "\\COUNTER.EXE") others.push_back(path);
    EXPECT_EQ(others.size(), c.infections) << c.what;
    EXPECT_EQ(t.hardDisk().FreeBytes(), freeBefore - 700 * static_cast<std::int32_t>(others.size()))
        << c.what;
    if (c.commandCom) {
      EXPECT_TRUE(t.File("\\", "COMMAND.COM")->Infected()) << c.what;
    }
    for (const auto& path : others) {
      if (!c.extension.empty()) {
        EXPECT_EQ(path.substr(path.size() - 3), c.extension) << c.what << " " << path;
      }
    }
  }
}

// The rule the cleaner asks before it recovers a file.
TEST(ProgramAttack, TheKindsAVirusInfectsAreItsComAndExeFeatures) {
  struct Case {
    const char* what;
    std::vector<VirusFeature> features;
    bool com, exe;
  } const cases[] = {
      {"COM", {VF::ComInfector}, true, false},
      {"EXE", {VF::ExeInfector}, false, true},
      {"both", {VF::ComInfector, VF::ExeInfector}, true, true},
      {"COMMAND.COM alone is no kind", {VF::CommandComInfector}, false, false},
      {"a boot virus", {VF::FloppyBootInfector}, false, false},
  };
  for (const auto& c : cases) {
    EngineLab t;
    VirusEntry entry = TestVirus("Kinds", {}, 500);
    for (const auto feature : c.features) entry.Set(feature, true);
    t.Plant(entry, nullptr);
    EXPECT_EQ(t.engine().InfectsKindOf(*t.File("\\", "SONG.COM")), c.com) << c.what;
    EXPECT_EQ(t.engine().InfectsKindOf(*t.File("\\", "SPIEL.EXE")), c.exe) << c.what;
    EXPECT_FALSE(t.engine().InfectsKindOf(*t.File("\\", "AUTOEXEC.BAT"))) << c.what;
  }
}

// A planting may take the last free byte; an attack stops when its growth
// is not less than the free space.
TEST(Infection, APlantingFitsToTheLastByteAndAnAttackLeavesOneOver) {
  struct Case {
    std::int32_t free;
    bool planted, attacked;
  } const cases[] = {{499, false, false}, {500, true, false}, {501, true, true}};
  for (const auto& c : cases) {
    EngineLab planting;
    quorix::testing::LeaveFree(planting.fs(), planting.hardDisk(), c.free);
    planting.Plant(TestVirus("Edge", {VF::ComInfector}, 500), planting.File("\\", "SONG.COM"));
    EXPECT_EQ(planting.File("\\", "SONG.COM")->Infected(), c.planted) << c.free;

    EngineLab attack;
    attack.lab.trace.SetTraceMode(false);
    attack.Plant(TestVirus("Edge", {VF::ComInfector}, 500), attack.File("\\", "SONG.COM"));
    attack.Insert(3);
    fsys::SimDisk& floppy = *attack.fs().Floppy(3);
    quorix::testing::LeaveFree(attack.fs(), floppy, c.free);
    attack.Type("SONG");
    EXPECT_EQ(attack.InfectedFiles(floppy).size(), c.attacked ? 1u : 0u) << c.free;
  }
}

TEST(ProgramAttack, AnOverlayInfectorInfectsNothing) {
  EngineLab t;
  const auto song = t.File("\\", "SONG.COM");
  t.Plant(TestVirus("Overlay", {VF::OverlayInfector}, 500), song);
  EXPECT_FALSE(song->Infected());
  EXPECT_TRUE(t.InfectedFiles(t.hardDisk()).empty());
}

TEST(ProgramAttack, TheFloppyInAComesFirstAndADiskTooFullIsLeftAlone) {
  EngineLab t;
  t.lab.trace.SetTraceMode(false);
  t.Plant(TestVirus("Spreader", {VF::ComInfector}, 500), t.File("\\", "SONG.COM"));
  t.Insert(1);
  t.fs().Floppy(1)->SetWriteProtection(fsys::WriteProtection::Off);
  t.Type("SONG");
  EXPECT_EQ(t.InfectedFiles(*t.fs().Floppy(1)).size(), 1u);
  EXPECT_EQ(t.InfectedFiles(t.hardDisk()).size(), 1u);  // only the carrier: A: got it

  // A floppy with no more room than the growth is not touched: C: is.
  quorix::testing::LeaveFree(t.fs(), *t.fs().Floppy(1), 500);
  t.Type("SONG");
  EXPECT_EQ(t.InfectedFiles(*t.fs().Floppy(1)).size(), 1u);
  EXPECT_EQ(t.InfectedFiles(t.hardDisk()).size(), 2u);
}

TEST(ProgramAttack, CommandComCannotTakeTheRoomTheProgramNeeds) {
  EngineLab t;
  t.lab.trace.SetTraceMode(false);
  t.Plant(TestVirus("Both", {VF::CommandComInfector, VF::ExeInfector}, 700), t.File("\\", "SPIEL.EXE"));
  // Room for one infection only: COMMAND.COM takes it, no EXE is charged past empty.
  quorix::testing::LeaveFree(t.fs(), t.hardDisk(), 1000);
  t.Type("SPIEL");
  EXPECT_TRUE(t.File("\\", "COMMAND.COM")->Infected());
  EXPECT_EQ(t.hardDisk().FreeBytes(), 300);
  EXPECT_EQ(t.InfectedFiles(t.hardDisk()).size(), 2u);
}

TEST(Planting, AnUnknownSizeGrowsEveryInfectionOfOnePlantingAlike) {
  EngineLab t;
  t.lab.trace.SetTraceMode(false);
  std::set<int> growths;
  for (int planting = 0; planting < 20; ++planting) {
    const auto song = t.File("\\", "SONG.COM");
    const auto& virus = t.Plant(TestVirus("Unknown", {VF::ComInfector}, SizeUnknown), song);
    const int growth = t.engine().InfectionGrowth();
    EXPECT_GE(growth, 802);
    EXPECT_LE(growth, 1238);
    EXPECT_EQ(song->Growth(), growth);
    t.Type("SONG");
    for (const auto& path : t.InfectedFiles(t.hardDisk())) {
      const auto slash = path.rfind('\\');
      EXPECT_EQ(t.File(slash == 0 ? "\\" : path.substr(0, slash), path.substr(slash + 1))->Growth(), growth);
    }
    growths.insert(growth);
    t.engine().RemoveVirusEverywhere();
    (void)virus;
  }
  EXPECT_GT(growths.size(), 1u);  // a new growth at each planting
}

// Only a real size is passed through. The special sizes for overwriting and for not applicable
// give 0, so their own values never end up in a file's size or in the free space.
TEST(Planting, GrowthForGivesTheSizeOrNothingForTheSpecialSizes) {
  EngineLab t;
  EXPECT_EQ(t.engine().GrowthFor(1813), 1813);
  EXPECT_EQ(t.engine().GrowthFor(0), 0);
  EXPECT_EQ(t.engine().GrowthFor(SizeOverwrites), 0);
  EXPECT_EQ(t.engine().GrowthFor(SizeNotApplicable), 0);
}

TEST(Planting, AWriteProtectedOrTooFullDiskTakesNoInfection) {
  EngineLab t;
  auto& floppy = *t.fs().Floppy(1);
  const auto command = t.fs().FindFile(fsys::ParseName("COMMAND.COM"), *floppy.root);
  const auto& virus =
      quorix::testing::UseVirus(t.lab, TestVirus("Both", {VF::ComInfector, VF::FloppyBootInfector}, 500));
  floppy.SetWriteProtection(fsys::WriteProtection::On);
  const std::int32_t freeBefore = floppy.FreeBytes();
  t.engine().PlantVirus(virus, floppy, command.get());
  EXPECT_FALSE(command->Infected());
  EXPECT_FALSE(floppy.BootInfected());
  EXPECT_EQ(floppy.FreeBytes(), freeBefore);
  EXPECT_EQ(t.lab.catalogue().ActiveVirus(), &virus);

  floppy.SetWriteProtection(fsys::WriteProtection::Off);
  quorix::testing::LeaveFree(t.fs(), floppy, 499);
  t.engine().PlantVirus(virus, floppy, command.get());
  EXPECT_FALSE(command->Infected());
  EXPECT_TRUE(floppy.BootInfected());
}

TEST(PickRandomFile, FindsDeepFilesWithTheirDirectoryAndNoneWhenAllAreInfected) {
  EngineLab t;
  auto& disk = t.hardDisk();
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const auto picked = PickRandomFile(t.platform, disk, "*.COM", true);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(picked->directory->files.Contains(picked->file.get()));
    seen.insert(VictimPath('C', *picked->directory, *picked->file));
  }
  EXPECT_TRUE(seen.count("C:\\USER\\C1000.COM"));
  EXPECT_TRUE(seen.count("C:\\DOS\\FORMAT.COM"));
  EXPECT_TRUE(seen.count("C:\\COMMAND.COM"));
  for (const auto& path : seen) EXPECT_EQ(path.substr(path.size() - 4), ".COM") << path;

  for (int i = 0; i < 50; ++i) {
    const auto picked = PickRandomFile(t.platform, disk, "*.COM", true);
    if (!picked) break;
    disk.InfectFile(*picked->file, 0);
  }
  EXPECT_FALSE(PickRandomFile(t.platform, disk, "*.COM", true));
  EXPECT_TRUE(PickRandomFile(t.platform, disk, "*.COM", false));
  EXPECT_FALSE(PickRandomFile(t.platform, *t.fs().Floppy(5), "*.*", false));
}

TEST(BootAttack, AnInfectedFloppyIsNamedAndTheHardDiskAttackedNext) {
  EngineLab t;
  t.Plant(TestVirus("Booter", {VF::FloppyBootInfector, VF::HardDiskBootInfector, VF::PartitionTableInfector},
                    SizeNotApplicable),
          nullptr);
  t.hardDisk().CureBoot();
  t.Insert(1);
  auto& floppy = *t.fs().Floppy(1);
  floppy.SetWriteProtection(fsys::WriteProtection::Off);
  floppy.InfectBoot();
  t.boxes.clear();
  t.engine().BootSectorRead(*t.fs().Floppy(1));
  EXPECT_EQ(t.BoxesSaying("Disk is already infected"), 1u);
  EXPECT_EQ(t.BoxesSaying("Infection attack Boot sector", "drive C"), 1u);
  EXPECT_EQ(t.BoxesSaying("Infection attack Partition table", "drive C"), 1u);
  EXPECT_EQ(t.BoxesSaying("Infecting Hard disk"), 1u);
  EXPECT_TRUE(t.hardDisk().BootInfected());

  t.boxes.clear();
  t.engine().BootSectorRead(*t.fs().Floppy(1));
  EXPECT_EQ(t.BoxesSaying("Hard disk is already infected"), 1u);
}

TEST(BootAttack, AWriteProtectedFloppySaysSoAndAPartitionVirusGoesForC) {
  EngineLab t;
  t.Plant(TestVirus("Both", {VF::FloppyBootInfector, VF::PartitionTableInfector, VF::ComInfector}, 400),
          t.File("\\", "SONG.COM"));
  EXPECT_TRUE(t.File("\\", "SONG.COM")->Infected());
  t.hardDisk().CureBoot();
  t.Insert(2);
  t.fs().Floppy(2)->SetWriteProtection(fsys::WriteProtection::On);
  t.Type("SONG");
  EXPECT_EQ(t.BoxesSaying("This disk is write protected"), 1u);
  EXPECT_TRUE(t.hardDisk().BootInfected());
  // A boot-and-program virus attacks only boot sectors once active.
  EXPECT_EQ(t.InfectedFiles(t.hardDisk()), std::vector<std::string>{"\\SONG.COM"});
}

TEST(TraceMode, OffAnAttackShowsNoBoxAndTakesNoTimeWaitingForOne) {
  EngineLab t;
  t.lab.trace.SetTraceMode(false);
  t.Plant(TestVirus("Quiet", {VF::ComInfector}, 400), t.File("\\", "SONG.COM"));
  t.Type("SONG");
  EXPECT_TRUE(t.boxes.empty());
  // The carrier and one victim: without boxes the attack still does its work.
  EXPECT_EQ(t.InfectedFiles(t.hardDisk()).size(), 2u);
}

}  // namespace
}  // namespace quorix::virus::testing
