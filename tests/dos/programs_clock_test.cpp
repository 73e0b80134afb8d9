/*
 * Runs the clock program against the simulated time of the headless platform, so no test waits for
 * real. Keys and waits are queued first, then the program runs until it sees a key, and the rows,
 * the elapsed milliseconds and the keys left over are compared.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "dos/programs/applications.h"
#include "fsys/file_system.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

TEST(ProgramsUhr, ShowsTheTimeAtLeastOnceAndConsumesTheKey) {
  ProgramsLab t;
  t.platform.SetClock({1992, 6, 1, 1, 7, 5, 3, 0});
  t.platform.PushKey('x');
  t.platform.PushKey('y');
  behaviour::Uhr(t.lab.dos().pc(), t.args, false);
  EXPECT_EQ(t.Rows(), (std::vector<std::string>{"Hit a key to interrupt", "07:05:03"}));
  // One pass takes 950 ms, and the waiting key is looked at only after it, which is why the time
  // appears even when a key is already there.
  EXPECT_EQ(t.platform.ElapsedMs(), 950);
  ASSERT_TRUE(t.platform.KeyPressed());
  EXPECT_EQ(t.platform.ReadKey(), 'y');
}

TEST(ProgramsUhr, AnExtendedKeyIsConsumedWhole) {
  ProgramsLab t;
  t.platform.PushExtendedKey(72);
  behaviour::Uhr(t.lab.dos().pc(), t.args, false);
  EXPECT_FALSE(t.platform.KeyPressed()) << "the scan code would be typed at the prompt";
}

TEST(ProgramsUhr, TicksOnTheSimulatedTimeUntilTheKey) {
  ProgramsLab t;
  // 2.85 s after 23:59:58 the clock has passed midnight. The single time row shows that each
  // display overwrites the one before.
  t.lab.fs().SetSimTime(23, 59, 58);
  t.platform.PushWait(3000);
  t.platform.PushKey(' ');
  behaviour::Uhr(t.lab.dos().pc(), t.args, false);
  // Shown at 0, 0.95, 1.9 and 2.85 s; the key is seen after the wait at 3.8 s.
  EXPECT_EQ(t.Rows(), (std::vector<std::string>{"Hit a key to interrupt", "00:00:00"}));
  EXPECT_GE(t.platform.ElapsedMs(), 3800);
  EXPECT_LT(t.platform.ElapsedMs(), 3900);
}

TEST(ProgramsUhr, DisturbedTheSecondsJumpBeyondTheirRange) {
  std::set<std::string> shown;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    ProgramsLab t(seed);
    t.platform.SetClock({1992, 6, 1, 1, 9, 0, 1, 0});
    t.platform.PushKey('x');
    programs::ShowClock(t.lab.dos().pc(), programs::Disturbance::Disturbed);
    ASSERT_EQ(t.Rows().size(), 2u);
    shown.insert(t.Rows()[1]);
    EXPECT_EQ(t.platform.ElapsedMs(), 1300);
  }
  // Second 1 is shifted by -5 to 4, giving -4 to 5.
  const std::set<std::string> expected = {"09:00:-4", "09:00:-3", "09:00:-2", "09:00:-1", "09:00:00",
                                          "09:00:01", "09:00:02", "09:00:03", "09:00:04", "09:00:05"};
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace quorix::dos
