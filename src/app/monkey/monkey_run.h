#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorix::monkey {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::uint64_t steps = 3000;
  // A line of progress every `progressEvery` steps when set.
  std::ostream* progress = nullptr;
  std::uint64_t progressEvery = 10000;
};

// What one run did and found.
struct MonkeyReport {
  std::uint64_t seed = 0;
  std::uint64_t steps = 0;     // steps fed to the program
  std::uint64_t checks = 0;    // times every invariant was checked
  std::uint64_t sessions = 0;  // program runs: a Quit ends one, and the next starts afresh
  std::int64_t virtualMs = 0;  // summed over the sessions
  double seconds = 0;          // wall-clock time of the run
  std::string failure;         // empty when every check held; else what broke, and after which step
  bool startRefused = false;   // start-up was refused a data file; failure holds its message lines
  // The steps of the last session, each a line of the scripted runner, and
  // the number of the first of them in the whole run.
  std::vector<std::string> lines;
  std::uint64_t firstStepOfSession = 1;

  // How often the checks met these states: whether the run got anywhere.
  std::uint64_t checksVirusResident = 0;
  std::uint64_t checksInfectedDisk = 0;
  std::uint64_t checksInterpreterInfected = 0;
  std::uint64_t checksProgramRunning = 0;
  std::uint64_t checksFloppyInserted = 0;
  std::uint64_t checksMachineOff = 0;
  std::uint64_t checksHelpShown = 0;
  std::uint64_t checksInfoShown = 0;
  std::uint64_t checksLaboratoryNamed = 0;  // a laboratory was saved or opened in the session

  bool Passed() const { return failure.empty(); }
};

// The whole program on the headless backend (virtual clock from 1 June 1992,
// 09:00; the platform's random numbers seeded with the seed), fed one step at
// a time from the seeded generator whenever it asks for input, with every
// invariant (lab_invariants.h) checked before each step and after the last.
// When a step quits the program, a fresh one starts (a new session, on a new
// backend as quorix-script would start it) and the steps go on. The run ends
// after `steps` steps (the program then quits as when its window closes) or
// at the first broken invariant, a runaway or an exception. Must run in the
// folder of the data files.
MonkeyReport RunMonkey(const MonkeyOptions& options);

// The last session's steps as a script for quorix-script, with the command
// that replays it in its first lines.
std::string ReplayScript(const MonkeyReport& report);
// The seed, what broke after which step, and the step list.
void PrintFailure(std::ostream& out, const MonkeyReport& report);
void PrintFigures(std::ostream& out, const MonkeyReport& report);

}  // namespace quorix::monkey
