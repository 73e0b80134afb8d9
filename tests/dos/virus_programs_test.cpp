// What a planted virus does to the programs the DOS runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter_test_lab.h"
#include "machine/command_args.h"
#include "support/virus_lab.h"

namespace quorix::dos {
namespace {

using testing::DosLab;
using testing::TestVirus;
using virus::VirusDamage;
using virus::VirusFeature;

// Registers the entry with the lab and plants it in one file of the hard disk. The disk is fixed,
// so dir has to name a directory there, and the file must exist.
void Plant(DosLab& t, virus::VirusEntry entry, std::string_view dir, std::string_view name) {
  const auto& virus = testing::UseVirus(t.lab, std::move(entry));
  const auto file = t.lab.fs().FindFile(fsys::ParseName(name), *t.Dir(dir));
  t.lab.virus().PlantVirus(virus, t.hardDisk(), file.get());
}

TEST(VirusPrograms, SelfchkNoticesItsInfection) {
  DosLab t;
  t.lab.trace.SetTraceMode(false);
  Plant(t, TestVirus("Plain", {VirusFeature::ExeInfector}, 600), "\\", "SELFCHK.EXE");
  EXPECT_EQ(t.Type("SELFCHK"), (std::vector<std::string>{"Im not ok!", "Runtime error", ""}));
  // Removing the virus must restore the file so far that the same program finds itself in order
  // again.
  t.lab.virus().RemoveVirusEverywhere();
  EXPECT_EQ(t.Type("SELFCHK"), (std::vector<std::string>{"Hi guys! Im ok.", ""}));
}

TEST(VirusPrograms, AnOverwrittenProgramShowsTheVirusCodeInsteadOfRunning) {
  DosLab t;
  t.lab.trace.SetTraceMode(false);
  Plant(t, TestVirus("Overwriter", {VirusFeature::ComInfector}, virus::SizeOverwrites), "\\", "SONG.COM");
  const auto rows = t.Type("SONG");
  // The first garbage line is longer than a row.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3], "Runtime error");
  // An overwriting virus replaces code and adds none, so the file must not have grown although it
  // no longer runs.
  EXPECT_EQ(t.lab.fs().FindFile(fsys::ParseName("SONG.COM"), *t.hardDisk().root)->Growth(), 0);
}

TEST(VirusPrograms, AResidentVirusWithRunTimeDamageSlowsTheCounter) {
  for (const bool runtime : {false, true}) {
    DosLab t;
    t.lab.trace.SetTraceMode(false);
    auto entry = TestVirus("Slow", {VirusFeature::Resident, VirusFeature::ExeInfector}, 600);
    entry.Set(VirusDamage::RuntimeDamage, runtime);
    // Running the infected UHR.EXE is what makes the virus resident; the counter itself stays
    // uninfected.
    Plant(t, entry, "\\", "UHR.EXE");
    t.platform.PushKey('x');  // the clock ends at once
    t.Type("UHR");
    ASSERT_TRUE(t.lab.virus().IsResident());
    EXPECT_EQ(t.lab.virus().DisturbsPrograms(), runtime);
    const auto start = t.platform.ElapsedMs();
    // The counter is started directly, so the measured time holds no typing and no program
    // loading. It takes about 5 s undisturbed and about 20 s with the run-time damage, four times
    // as long; the false round shows that being resident alone does not slow it.
    t.lab.dos().behaviours.Run(t.lab.dos().pc(), fsys::ProgramBehaviour::Counter, CommandArgs{}, false);
    const auto took = t.platform.ElapsedMs() - start;
    EXPECT_GE(took, runtime ? 20000 : 5000) << runtime;
    EXPECT_LT(took, runtime ? 21000 : 6000) << runtime;
  }
}

}  // namespace
}  // namespace quorix::dos
