// The machine a user meets while a trace box waits, and after the virus is
// removed or interrupted: found by the monkey run, whose checks run at every
// moment the program waits for the user.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine_test_lab.h"
#include "memory/memory.h"

namespace quorix::virus::testing {
namespace {

std::int64_t Charged(const fsys::SimDir& dir) {
  std::int64_t bytes = dir.IsRoot() ? 0 : fsys::SimDir::kSize;
  for (const auto& file : dir.files) bytes += file->TotalSize();
  for (const auto& sub : dir.subdirs) bytes += Charged(*sub);
  return bytes;
}

bool AddsUp(const fsys::SimDisk& disk) {
  return disk.FreeBytes() ==
         std::int64_t{disk.TotalBytes()} - std::int64_t{disk.ReservedUnits()} * 256 - Charged(*disk.root);
}

TEST(StateAroundBoxes, AnInfectionIsChargedBeforeItsBoxWaits) {
  EngineLab t;
  t.Plant(TestVirus("Spreader", {VF::ComInfector}, 500), t.File("\\", "SONG.COM"));
  int looks = 0;
  int sound = 0;
  t.platform.SetInputSource([&] {
    ++looks;
    if (AddsUp(t.hardDisk())) ++sound;
    t.platform.PushKey(13);
    return true;
  });
  t.Type("SONG");
  ASSERT_GE(t.BoxesSaying("Infecting C:\\RECHNER.COM") + t.BoxesSaying("Infecting C:\\COMMAND.COM") +
                t.BoxesSaying("Infecting C:\\DOS\\FORMAT.COM") + t.BoxesSaying("Infecting C:\\DOS\\SYS.COM") +
                t.BoxesSaying("Infecting C:\\USER\\C1000.COM") +
                t.BoxesSaying("Infecting C:\\USER\\C5000.COM"),
            1u)
      << "the run infected another program";
  EXPECT_GT(looks, 0);
  EXPECT_EQ(sound, looks) << "the free space added up at every box";
}

TEST(StateAroundBoxes, RemovingTheVirusTakesItsOwnEntryOutOfMemory) {
  EngineLab t;
  const VirusEntry& stayer = t.Plant(TestVirus("Stayer", {VF::Resident}, 500), nullptr);
  t.engine().GoResident();
  ASSERT_TRUE(t.lab.memory().IsResidentLoaded("Stayer"));
  // The current virus is another one than the resident one, which the menu
  // then asks for: the resident one leaves memory, entry and all.
  t.lab.catalogue().SetCurrentVirus(&t.lab.catalogue().UserVirus());
  t.engine().ChooseVirus(stayer.name);
  EXPECT_FALSE(t.engine().IsResident());
  EXPECT_FALSE(t.lab.memory().IsResidentLoaded("Stayer"));
}

TEST(StateAroundBoxes, WorkAMenuEventInterruptedDoesNotGoResident) {
  EngineLab t;
  t.Plant(TestVirus("Stayer", {VF::Resident}, 500), nullptr);
  t.lab.flags.eventPending = true;  // Off, chosen while the virus was at work
  t.engine().GoResident();
  t.lab.flags.eventPending = false;
  EXPECT_FALSE(t.engine().IsResident());
  EXPECT_FALSE(t.lab.memory().IsResidentLoaded("Stayer"));
}

}  // namespace
}  // namespace quorix::virus::testing
