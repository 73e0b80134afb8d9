/*
 * Plays one round of number guessing on the console. PlayGuessingGame draws the secret, then reads
 * and compares guesses until one fits, and Praise picks the closing line from the number of tries.
 * An interruption is checked after each read and before the answer is used, so a broken-off input
 * is not judged as a guess.
 */
#include "dos/programs/applications.h"

#include <string>

#include "dos/pc.h"
#include "dos/programs/number_input.h"
#include "dos/programs/program_support.h"

namespace quorix::dos::programs {
namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 100;

// Each limit belongs to its own band: 4 tries are still lucky, 5 are not. From 101 tries on the
// result is null and the game ends without a closing line.
const char* Praise(int tries) {
  if (tries <= 4) return "Lucky guess! You got it!";
  if (tries <= 8) return "That's right!";
  if (tries <= 20) return "Correct, but you should speed up a bit";
  if (tries <= 100) return "Oh God, got it at last!";
  return nullptr;
}

}  // namespace

void PlayGuessingGame(Pc& pc) {
  auto& console = pc.console;
  pc.platform.Reseed();
  const int secret = kLowest + static_cast<int>(pc.platform.Random(kHighest - kLowest + 1));
  console.WriteLine("Guess a number between 1 and 100!");
  console.WriteLine("Your guess: ");
  // Text that is no whole number reads as 0, so "abc" is reported as incorrect, draws the hint
  // "bigger" and still costs a try.
  int guess = ReadWholeNumber(ReadAnswer(pc));
  if (pc.flags.Interrupted()) return;
  int tries = 1;
  while (true) {
    // An out-of-range guess is still compared, so the hint follows it.
    if (guess < kLowest || guess > kHighest) console.WriteLine("The input was not correct");
    if (guess == secret) break;
    console.WriteLine(secret < guess ? "My number is smaller!" : "My number is bigger!");
    ++tries;
    console.WriteText("Der " + std::to_string(tries) + ". try:");
    guess = ReadWholeNumber(ReadAnswer(pc));
    if (pc.flags.Interrupted()) return;
  }
  if (const char* praise = Praise(tries)) console.WriteLine(praise);
}

}  // namespace quorix::dos::programs
