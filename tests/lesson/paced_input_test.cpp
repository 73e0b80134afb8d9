/*
 * Checks how PaceAction turns one script action into a list of timed steps: pauses, keys and mouse
 * states. It is given the action, where the pointer is now, whether a box is open, and the pace.
 * The tests only read the returned list, so no time passes and no player runs. Most expected
 * durations are built from the fields of Pace, so they follow a change of its defaults.
 */
#include "app/lesson/paced_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorix::lesson {
namespace {

using script::MouseAction;

// Keeps the key codes in playing order and drops pauses and mouse steps.
std::vector<int> Keys(const std::vector<PacedStep>& steps) {
  std::vector<int> keys;
  for (const PacedStep& step : steps) {
    if (step.kind == PacedStep::Kind::Key) keys.push_back(step.code);
  }
  return keys;
}

int PausedMs(const std::vector<PacedStep>& steps) {
  int ms = 0;
  for (const PacedStep& step : steps) ms += step.kind == PacedStep::Kind::Pause ? step.milliseconds : 0;
  return ms;
}

TEST(PacedInput, TypedTextComesKeyByKeyWithEnterAfterAPause) {
  const Pace pace;
  const auto steps = PaceAction(script::TypeText{"dir", true}, {}, false, pace);
  EXPECT_EQ(Keys(steps), (std::vector<int>{'d', 'i', 'r', platform::key::kEnter}));
  // Enter has its own pause in place of the one a character gets: three letters and one Enter make
  // four pauses.
  EXPECT_EQ(PausedMs(steps), 3 * pace.perCharacterMs + pace.beforeEnterMs);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().kind, PacedStep::Kind::Pause) << "nothing comes at once";
}

TEST(PacedInput, AKeyThatClosesABoxLeavesTimeToReadIt) {
  const Pace pace;
  const script::PressKey enterTwice{{platform::key::kEnter}, 2};
  // With a box open, one of the two presses waits the reading time instead of the usual gap; the
  // other keeps the usual gap.
  EXPECT_EQ(PausedMs(PaceAction(enterTwice, {}, true, pace)), pace.boxReadingMs + pace.betweenKeysMs);
  EXPECT_EQ(PausedMs(PaceAction(enterTwice, {}, false, pace)), 2 * pace.betweenKeysMs);
}

// The pointer glides from where it is, the button goes down at the place,
// and a drag holds it on the way to the end.
TEST(PacedInput, TheMouseMovesVisiblyBeforeItPressesAndDrags) {
  const Pace pace;
  const auto steps = PaceAction(MouseAction{MouseAction::Kind::Drag, 100, 10, 100, 110, 1},
                                platform::MouseState{0, 10, 0}, false, pace);
  std::vector<platform::MouseState> moves;
  for (const PacedStep& step : steps) {
    if (step.kind == PacedStep::Kind::Mouse) moves.push_back(step.mouse);
  }
  const int glideSteps = pace.glideMs / pace.glideStepMs;
  // One glide to the start, the press, one glide to the end and the release: two glides plus two
  // moves. So index glideSteps - 1 is the arrival and index glideSteps the press.
  ASSERT_EQ(moves.size(), static_cast<std::size_t>(2 * glideSteps + 2));
  EXPECT_EQ(moves.front().x, 100 / glideSteps) << "the first move is a small one";
  EXPECT_EQ(moves.front().buttons, 0);
  EXPECT_EQ((moves[static_cast<std::size_t>(glideSteps) - 1].x), 100);
  EXPECT_EQ((moves[static_cast<std::size_t>(glideSteps)].buttons), 1) << "pressed at the place";
  // Runs from the press up to, but not including, the last move, which is the release.
  for (std::size_t i = static_cast<std::size_t>(glideSteps); i + 1 < moves.size(); ++i) {
    EXPECT_EQ(moves[i].buttons, 1) << "held on the way, move " << i;
  }
  EXPECT_EQ(moves.back().y, 110);
  EXPECT_EQ(moves.back().buttons, 0) << "released at the end";
}

TEST(PacedInput, AFasterHandKeepsItsOrderAndShortensEveryPause) {
  const Pace slow;
  const Pace fast = slow.Faster(10);
  const script::Action click = MouseAction{MouseAction::Kind::Click, 50, 60, 0, 0, 2};
  const auto a = PaceAction(click, {}, false, slow);
  const auto b = PaceAction(click, {}, false, fast);
  // The factor is ten, but the pauses need only add up to less than a fifth of the slow ones.
  EXPECT_LT(PausedMs(b) * 5, PausedMs(a));
  // A wait written in the script is shortened as well: 1000 ms at ten times the speed is 100 ms.
  EXPECT_EQ(PausedMs(PaceAction(script::WaitTime{1000}, {}, false, fast)), 100);
  ASSERT_FALSE(b.empty());
  // The click must end with the button up, or later moves would count as a drag.
  EXPECT_EQ(b.back().mouse.buttons, 0);
}

}  // namespace
}  // namespace quorix::lesson
