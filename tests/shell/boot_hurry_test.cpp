// Space during a boot hurries it: the same lines and the same machine at
// once, without the desktop's clicks; without Space, or with another key,
// the boot keeps its pace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/notifications.h"
#include "dos/dos.h"
#include "dos/preset.h"
#include "dos/programs_test_lab.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "shell/shell.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

// What a boot leaves behind, beside its lines.
struct Outcome {
  std::vector<std::string> rows;
  std::string prompt;
  char drive = 0;
  std::vector<std::string> memory;
  std::uint32_t nextRandom = 0;  // the boot's random flickers were drawn all the same
  std::int64_t elapsedMs = 0;
  std::string tones;
  std::string keysLeft;  // for the prompt
};

struct Boot {
  const char* what;
  int floppy;  // in drive A: before the boot, 0 for none
  bool cold;
};

Outcome BootWith(const Boot& boot, const std::function<void(ProgramsLab&)>& before) {
  ProgramsLab t;
  shell::Shell shell{t.lab};  // its desktop clicks with every drive light
  if (boot.floppy != 0) InsertFloppy(t.lab.fs(), *t.lab.fs().Floppy(boot.floppy));
  before(t);
  if (boot.cold) {
    t.lab.dos().ColdBoot();
  } else {
    t.lab.dos().WarmBoot();
  }
  Outcome o;
  o.elapsedMs = t.platform.ElapsedMs();
  o.rows = t.Rows();
  auto& console = t.lab.console();
  o.prompt = console.RowText(console.CursorRow());
  o.drive = t.lab.fs().currentDrive;
  for (std::string name = t.lab.memory().FirstResident(); !name.empty(); name = t.lab.memory().NextResident())
    o.memory.push_back(name);
  o.nextRandom = t.platform.Random(1'000'000);
  o.tones = t.tones.str();
  while (const auto key = t.platform.PeekKey()) {
    o.keysLeft += static_cast<char>(*key);
    t.platform.ReadKey();
  }
  return o;
}

const Boot kBoots[] = {
    {"a cold boot from the hard disk", 0, true},
    {"a warm boot from the hard disk", 0, false},
    {"a cold boot from the system floppy in drive A:", 1, true},
};

TEST(BootHurry, SpaceGivesTheSameLinesAndMachineAtOnceAndSilent) {
  for (const Boot& boot : kBoots) {
    SCOPED_TRACE(boot.what);
    const Outcome paced = BootWith(boot, [](ProgramsLab&) {});
    const Outcome hurried = BootWith(boot, [](ProgramsLab& t) { t.platform.PushKey(' '); });
    EXPECT_EQ(hurried.rows, paced.rows);
    EXPECT_EQ(hurried.prompt, paced.prompt);
    EXPECT_EQ(hurried.drive, paced.drive);
    EXPECT_EQ(hurried.memory, paced.memory);
    EXPECT_EQ(hurried.nextRandom, paced.nextRandom);
    EXPECT_GT(paced.elapsedMs, 2000);
    EXPECT_NE(paced.tones, "");
    EXPECT_EQ(hurried.elapsedMs, 0);
    EXPECT_EQ(hurried.tones, "");
    EXPECT_EQ(hurried.keysLeft, "");
  }
}

// Pressed when the memory count is over: the count kept its pace, the rest
// of the boot none.
TEST(BootHurry, SpaceLateInTheBootHurriesOnlyTheRest) {
  struct PressAtFirstLight : Notifications {
    explicit PressAtFirstLight(platform::HeadlessPlatform& host) : platform(host) {}
    void DriveLight(char, bool on) override {
      if (on && !pressed) platform.PushKey(' ');
      pressed = pressed || on;
    }
    platform::HeadlessPlatform& platform;
    bool pressed = false;
  };
  ProgramsLab t;
  PressAtFirstLight press(t.platform);
  t.lab.notify().AddListener(press);
  t.lab.dos().ColdBoot();
  ASSERT_TRUE(press.pressed);
  // 32 steps of 50 ms and 600 ms before the first light.
  EXPECT_EQ(t.platform.ElapsedMs(), 32 * 50 + 600);
  EXPECT_EQ(t.lab.fs().currentDrive, 'C');
  EXPECT_FALSE(t.platform.PeekKey()) << "Space was taken by the boot";
}

TEST(BootHurry, AnotherKeyKeepsThePaceAndWaitsForThePrompt) {
  const Boot boot = kBoots[1];
  const Outcome paced = BootWith(boot, [](ProgramsLab&) {});
  const Outcome typed = BootWith(boot, [](ProgramsLab& t) { t.platform.PushText("D "); });
  EXPECT_EQ(typed.keysLeft, "D ");
  EXPECT_EQ(typed.rows, paced.rows);
  EXPECT_EQ(typed.elapsedMs, paced.elapsedMs);
  EXPECT_EQ(typed.tones, paced.tones);
}

}  // namespace
}  // namespace quorix::dos
