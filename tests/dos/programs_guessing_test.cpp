/*
 * Plays the guessing game SPIEL through the simulated keyboard and checks hints, praise, the
 * question for another game and the end on a pending event. The secret is random but fixed by the
 * seed, so one run finds it by following the hints and further runs with the same seed can hit it
 * at a chosen try.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

constexpr std::uint64_t kSeed = 7;

// Plays SPIEL by halving the range along the hints; answers each
// "Again?  y/n" with the next of the answers given (none left: ends the input).
struct HalvingPlayer {
  explicit HalvingPlayer(std::uint64_t seed, std::vector<std::string> againAnswers = {"n"})
      : t(seed), answers(std::move(againAnswers)) {
    // The callback keeps a pointer to this player, so the player must not be copied or moved while
    // the lab can still ask for input.
    t.platform.SetInputSource([this] { return Next(); });
  }

  bool Next() {
    const std::string last = t.Rows().empty() ? "" : t.Rows().back();
    if (last == "Again?  y/n") {
      if (answered == answers.size()) return false;
      t.Type({answers[answered++]});
      // The next game has a new secret, so what the hints taught about the last one is dropped.
      low = 1;
      high = 100;
      return true;
    }
    if (last == "My number is smaller!") high = guess - 1;
    if (last == "My number is bigger!") low = guess + 1;
    // Contradictory hints leave an empty range; ending the input then stops the game instead of
    // guessing on forever.
    if (low > high) return false;
    // Starts with 50; if the secret is smaller, the range becomes 1 to 49 and the next guess 25.
    // Seven guesses are enough for 100 numbers.
    guess = (low + high) / 2;
    t.Type({std::to_string(guess)});
    return true;
  }

  ProgramsLab t;
  std::vector<std::string> answers;
  std::size_t answered = 0;
  int low = 1;
  int high = 100;
  int guess = 0;
};

// The secret of the first game for the seed, or 0 when the hints led nowhere.
int FindSecret(std::uint64_t seed) {
  HalvingPlayer player(seed);
  behaviour::Spiel(player.t.lab.dos().pc(), player.t.args, false);
  // An answered question means the game was won. Answering doesn't touch guess, so it still holds
  // the winning number.
  return player.answered == 1 ? player.guess : 0;
}

TEST(ProgramsGuessing, HalvingFindsASecretFrom1To100) {
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, kSeed}) {
    const int secret = FindSecret(seed);
    EXPECT_GE(secret, 1) << seed;
    EXPECT_LE(secret, 100) << seed;
  }
}

// Tries - 1 guesses that cannot be right, then the secret.
std::vector<std::string> PlayIn(int tries, int secret) {
  ProgramsLab t(kSeed);
  std::vector<std::string> typed;
  const char* wrong[] = {"0", "101", "abc"};
  // The order is 101, abc, 0 and round again, since i starts at 1. With tries at 1 the loop adds
  // nothing and the secret is the first guess.
  for (int i = 1; i < tries; ++i) typed.emplace_back(wrong[i % 3]);
  typed.push_back(std::to_string(secret));
  typed.emplace_back("n");
  t.Type(typed);
  behaviour::Spiel(t.lab.dos().pc(), t.args, false);
  return t.Rows();
}

TEST(ProgramsGuessing, ThePraiseFollowsTheNumberOfTries) {
  const int secret = FindSecret(kSeed);
  ASSERT_NE(secret, 0);
  struct Case {
    int tries;
    const char* praise;  // the row before "Again?  y/n"
  };
  // After more than 100 tries no praise is written, so the row before the question is the last try
  // itself. The string has to outlive the table, which keeps only its c_str pointer.
  const std::string last_try_row = "Der 101. try:" + std::to_string(secret);
  const Case cases[] = {
      {1, "Lucky guess! You got it!"},
      {4, "Lucky guess! You got it!"},
      {5, "That's right!"},
      {8, "That's right!"},
      {9, "Correct, but you should speed up a bit"},
      {20, "Correct, but you should speed up a bit"},
      {21, "Oh God, got it at last!"},
      {100, "Oh God, got it at last!"},
      {101, last_try_row.c_str()},
  };
  for (const auto& c : cases) {
    const auto rows = PlayIn(c.tries, secret);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[rows.size() - 3], c.praise) << c.tries;
    EXPECT_EQ(rows[rows.size() - 2], "Again?  y/n");
    EXPECT_EQ(rows[rows.size() - 1], "n");
  }
}

TEST(ProgramsGuessing, OutOfRangeGuessesStillGetAHint) {
  const int secret = FindSecret(kSeed);
  ASSERT_NE(secret, 0);
  // Bad input is reported and still counted as a try. The text abc reads as 0, hence the hint that
  // the number is bigger.
  const auto rows = PlayIn(4, secret);
  const std::vector<std::string> expected = {
      "*** Guessing Numbers ***",
      "",
      "Guess a number between 1 and 100!",
      "Your guess:",
      "101",
      "The input was not correct",
      "My number is smaller!",
      "Der 2. try:abc",
      "The input was not correct",
      "My number is bigger!",
      "Der 3. try:0",
      "The input was not correct",
      "My number is bigger!",
      "Der 4. try:" + std::to_string(secret),
      "Lucky guess! You got it!",
      "Again?  y/n",
      "n",
  };
  EXPECT_EQ(rows, expected);
}

TEST(ProgramsGuessing, SpielPlaysAgainUnlessTheAnswerIsN) {
  HalvingPlayer player(kSeed, {"N", "", "y", "n"});
  behaviour::Spiel(player.t.lab.dos().pc(), player.t.args, false);
  EXPECT_EQ(player.answered, 4u);
  int titles = 0;
  int games = 0;
  for (const auto& row : player.t.Rows()) {
    // The comparison yields 0 or 1, so the sums count matching rows: the title comes once per run,
    // the invitation once per game.
    titles += row == "*** Guessing Numbers ***";
    games += row == "Guess a number between 1 and 100!";
  }
  EXPECT_EQ(titles, 1);
  EXPECT_EQ(games, 4);
  EXPECT_EQ(player.t.Rows().back(), "n");
}

TEST(ProgramsGuessing, APendingEventEndsTheGameAtTheFirstRead) {
  ProgramsLab t(kSeed);
  t.lab.flags.eventPending = true;
  t.Type({"50", "n"});
  behaviour::Spiel(t.lab.dos().pc(), t.args, false);
  for (const auto& row : t.Rows()) {
    EXPECT_NE(row, "Again?  y/n");
    EXPECT_EQ(row.find("try"), std::string::npos);
  }
}

}  // namespace
}  // namespace quorix::dos
