#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/behaviours.h"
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
  behaviour::Uhr(t.lab, t.args, false);
  EXPECT_EQ(t.Rows(), (std::vector<std::string>{"Hit a key to interrupt", "07:05:03"}));
  EXPECT_EQ(t.platform.ElapsedMs(), 950);
  ASSERT_TRUE(t.platform.KeyPressed());
  EXPECT_EQ(t.platform.ReadKey(), 'y');
}

TEST(ProgramsUhr, AnExtendedKeyIsConsumedWhole) {
  ProgramsLab t;
  t.platform.PushExtendedKey(72);
  behaviour::Uhr(t.lab, t.args, false);
  EXPECT_FALSE(t.platform.KeyPressed()) << "the scan code would be typed at the prompt";
}

TEST(ProgramsUhr, TicksOnTheSimulatedTimeUntilTheKey) {
  ProgramsLab t;
  t.lab.fs().SetSimTime(23, 59, 58);
  t.platform.PushWait(3000);
  t.platform.PushKey(' ');
  behaviour::Uhr(t.lab, t.args, false);
  // Shown at 0, 0.95, 1.9 and 2.85 s; the key is seen after the wait at 3.8 s.
  EXPECT_EQ(t.Rows(), (std::vector<std::string>{"Hit a key to interrupt", "00:00:00"}));
  EXPECT_GE(t.platform.ElapsedMs(), 3800);
  EXPECT_LT(t.platform.ElapsedMs(), 3900);
}

}  // namespace
}  // namespace quorix::dos
