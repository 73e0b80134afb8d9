// The drive lights and waits of the boot, switch by switch on the virtual
// clock (a listener instead of the desktop, so no light clicks take time).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/notifications.h"
#include "dos/dos.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

struct Switch {
  char letter;
  bool on;
  std::int64_t ms;
};

struct LightLog : Notifications {
  explicit LightLog(platform::HeadlessPlatform& host) : platform(host) {}
  void DriveLight(char letter, bool on) override { switches.push_back({letter, on, platform.ElapsedMs()}); }
  platform::HeadlessPlatform& platform;
  std::vector<Switch> switches;
};

std::string Show(const std::vector<Switch>& switches) {
  std::string text;
  for (const auto& s : switches)
    text += std::string(1, s.letter) + (s.on ? "+" : "-") + std::to_string(s.ms) + " ";
  return text;
}

// A on, 1000, C on, 200, A off, 400, C off, 400, A on, 600, A off.
const std::vector<Switch> kLightShow = {{'A', true, 0},     {'C', true, 1000}, {'A', false, 1200},
                                        {'C', false, 1600}, {'A', true, 2000}, {'A', false, 2600}};

struct BootLights : ::testing::Test {
  void SetUp() override { t.lab.notify().AddListener(log); }

  // The switches from index `from` on, as times relative to the first of them.
  std::vector<Switch> From(std::size_t from) const {
    std::vector<Switch> rest(log.switches.begin() + static_cast<std::ptrdiff_t>(from), log.switches.end());
    for (auto& s : rest) s.ms -= log.switches[from].ms;
    return rest;
  }
  static bool Same(const std::vector<Switch>& a, const std::vector<Switch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].letter != b[i].letter || a[i].on != b[i].on || a[i].ms != b[i].ms) return false;
    }
    return true;
  }
  std::vector<Switch> FirstSix() const {
    return {log.switches.begin(),
            log.switches.begin() + std::min<std::ptrdiff_t>(6, std::ssize(log.switches))};
  }

  ProgramsLab t;
  LightLog log{t.platform};
};

TEST_F(BootLights, FromTheHardDiskTheLightShowIsFollowedBy13RandomFlickersOfC) {
  t.lab.dos().WarmBoot();
  ASSERT_EQ(log.switches.size(), 6u + 26u) << Show(log.switches);
  EXPECT_TRUE(Same(FirstSix(), kLightShow)) << Show(log.switches);
  std::int64_t last = log.switches[5].ms;
  for (std::size_t i = 6; i < log.switches.size(); i += 2) {
    const Switch& on = log.switches[i];
    const Switch& off = log.switches[i + 1];
    EXPECT_EQ(on.letter, 'C');
    EXPECT_TRUE(on.on);
    EXPECT_EQ(off.letter, 'C');
    EXPECT_FALSE(off.on);
    // The first flicker follows the light show at once; each one is lit 50
    // to 149 ms and dark 30 to 89 ms before the next.
    const std::int64_t dark = on.ms - last;
    if (i == 6) {
      EXPECT_EQ(dark, 0);
    } else {
      EXPECT_GE(dark, 30) << i;
      EXPECT_LE(dark, 89) << i;
    }
    EXPECT_GE(off.ms - on.ms, 50) << i;
    EXPECT_LE(off.ms - on.ms, 149) << i;
    last = off.ms;
  }
  // The last dark pause comes before the banner.
  EXPECT_GE(t.platform.ElapsedMs() - last, 30);
  EXPECT_LE(t.platform.ElapsedMs() - last, 89);
}

TEST_F(BootLights, FromASystemFloppyDriveAIsReadFiveTimes) {
  InsertFloppy(t.lab.fs(), *t.lab.fs().Floppy(1));
  t.lab.dos().WarmBoot();
  std::vector<Switch> expected = kLightShow;
  for (int i = 0; i < 5; ++i) {
    expected.push_back({'A', true, 2600 + i * 800});
    expected.push_back({'A', false, 2600 + (i + 1) * 800});
  }
  EXPECT_TRUE(Same(log.switches, expected)) << Show(log.switches);
}

TEST_F(BootLights, EachRefusedFloppyIsTriedAgainWithAFlashOfA) {
  fsys::SimDisk& floppy3 = *t.lab.fs().Floppy(3);
  InsertFloppy(t.lab.fs(), floppy3);
  int asked = 0;
  t.platform.SetInputSource([&] {
    if (++asked == 2) EjectFloppy(t.lab.fs(), floppy3);
    t.platform.PushKey(13);
    return asked <= 2;
  });
  t.lab.dos().WarmBoot();
  ASSERT_GE(log.switches.size(), 10u) << Show(log.switches);
  EXPECT_TRUE(Same(FirstSix(), kLightShow)) << Show(log.switches);
  const auto retries = From(6);
  const std::vector<Switch> flashes = {{'A', true, 0}, {'A', false, 600}};
  EXPECT_TRUE(Same({retries.begin(), retries.begin() + 2}, flashes)) << Show(log.switches);
  EXPECT_EQ(retries[2].letter, 'A');
  EXPECT_TRUE(retries[2].on);
  EXPECT_EQ(retries[3].ms - retries[2].ms, 600);
  // Then the hard disk boots: its 13 flickers.
  EXPECT_EQ(retries.size(), 4u + 26u) << Show(log.switches);
  EXPECT_EQ(retries[4].letter, 'C');
}

}  // namespace
}  // namespace quorix::dos
