#include <gtest/gtest.h>

#include <sstream>

#include "app/monkey/monkey_run.h"

namespace quorix::monkey {
namespace {

// Enough steps for viruses to be chosen, dropped and resident, floppies to
// go in and out and programs and tools to run, in a few seconds.
constexpr std::uint64_t kSteps = 1500;

std::string Failure(const MonkeyReport& report) {
  std::ostringstream out;
  PrintFailure(out, report);
  return out.str();
}

class MonkeyRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyRun, EveryInvariantHoldsAfterEveryStep) {
  MonkeyOptions options;
  options.seed = GetParam();
  options.steps = kSteps;
  const MonkeyReport report = RunMonkey(options);
  ASSERT_TRUE(report.Passed()) << Failure(report);
  EXPECT_EQ(report.steps, kSteps);
  // A check before the first step and one after each.
  EXPECT_GE(report.checks, kSteps + 1);
  // The run reached the places it is meant to shake.
  EXPECT_GT(report.checksInfectedDisk, 0u);
  EXPECT_GT(report.checksFloppyInserted, 0u);
  EXPECT_GT(report.checksProgramRunning, 0u);
  EXPECT_GT(report.checksInfoShown, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1, 2, 3));

TEST(MonkeyRun, TheSameSeedGivesTheSameRun) {
  MonkeyOptions options;
  options.seed = 7;
  options.steps = 300;
  const MonkeyReport first = RunMonkey(options);
  const MonkeyReport second = RunMonkey(options);
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_EQ(first.checks, second.checks);
  EXPECT_EQ(first.virtualMs, second.virtualMs);
  options.seed = 8;
  EXPECT_NE(RunMonkey(options).lines, first.lines);
}

TEST(MonkeyRun, TheReplayScriptNamesTheSeedAndListsEveryStepOfTheSession) {
  MonkeyOptions options;
  options.seed = 5;
  options.steps = 50;
  const MonkeyReport report = RunMonkey(options);
  const std::string script = ReplayScript(report);
  EXPECT_NE(script.find("quorix-script --seed 5"), std::string::npos) << script;
  std::size_t lines = 0;
  for (const char c : script) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, report.lines.size() + 2);
}

}  // namespace
}  // namespace quorix::monkey
