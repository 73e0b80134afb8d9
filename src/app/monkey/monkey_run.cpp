/*
 * Plays generated script lines into the whole program on a headless platform and checks the
 * laboratory's invariants before each new line. The program pulls its input through a callback, so
 * the check, the generator and the feeder all run inside the program's own input loop. When a
 * session ends before the step budget is spent, a fresh one starts with the same generator and
 * report. The report keeps the lines of the latest session only, which are what a replay prints.
 */
#include "app/monkey/monkey_run.h"

#include <chrono>
#include <exception>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "app/monkey/lab_invariants.h"
#include "app/monkey/places.h"
#include "app/monkey/step_generator.h"
#include "app/script/script_feeder.h"
#include "app/script/script_parser.h"
#include "fsys/file_system.h"
#include "gui/paged_text_window.h"
#include "lab/lab.h"
#include "memory/memory.h"
#include "platform/headless/headless_platform.h"
#include "platform/text_output.h"
#include "shell/desktop.h"
#include "shell/program.h"
#include "shell/shell.h"
#include "virus/engine.h"

namespace quorix::monkey {
namespace {

// Virtual time a step may take at most on average before the run counts as
// runaway: programs that play or count take a while, a wait up to 3 s.
constexpr std::int64_t kVirtualMsPerStep = 120'000;

using Clock = std::chrono::steady_clock;

// Step 0 means no line has been fed yet, as steps are counted from 1.
std::string AfterStep(std::uint64_t step) {
  return step == 0 ? std::string("at the first prompt, before step 1") : "after step " + std::to_string(step);
}

// One program run, from start-up to Quit, fed by the run's generator.
class Session {
 public:
  // The options, report and generator are held by reference and must outlive the session. The
  // start time is that of the whole run, so progress shows total seconds.
  Session(const MonkeyOptions& options, MonkeyReport& report, StepGenerator& generator,
          Clock::time_point started)
      : options_(options), report_(report), generator_(generator), started_(started) {}

  // False when it stopped on a failure (noted in the report).
  bool Run() {
    // Lines start over with each session while steps and sessions run on: after 40 steps, the next
    // session's first step is 41.
    report_.lines.clear();
    report_.firstStepOfSession = report_.steps + 1;
    ++report_.sessions;
    platform::HeadlessPlatform::Options platformOptions;
    // Every session's platform gets the run's seed, so a single session's script can be replayed
    // with that seed alone.
    platformOptions.seed = options_.seed;
    // The limit covers the whole budget plus 100 spare steps, and each session gets it anew: 1,000
    // steps allow 1,100 * 120,000 = 132,000,000 virtual ms.
    platformOptions.maxVirtualMs = static_cast<std::int64_t>(options_.steps + 100) * kVirtualMsPerStep;
    platform::HeadlessPlatform platform(platformOptions);
    try {
      Lab lab(platform, {});
      platform.AttachScreen(&lab.screen);
      shell::Shell shell(lab);
      std::ostringstream discarded;  // what @screen and the like would print; the monkey has none
      script::ScriptFeeder feeder({}, platform, lab.console(), discarded);
      // The lambda refers to locals of this block, so it must not stay installed once they are
      // gone.
      platform.SetInputSource([&] { return NextStep(lab, shell, feeder); });
      // Declared after the lab, shell and feeder, so it is destroyed before them, also when an
      // exception unwinds the block. The platform itself lives outside the try block and is still
      // there to be reset.
      struct SourceReset {
        platform::HeadlessPlatform& platform;
        ~SourceReset() { platform.SetInputSource(nullptr); }
      } sourceReset{platform};
      platform::TextCollector textScreen;
      // A non-zero result is recorded as a refused start, with the text the program wrote as the
      // reason.
      if (shell::RunProgram(shell, textScreen, shell::RefusedStart::Failed) != 0) {
        report_.failure = textScreen.text();
        report_.startRefused = true;
      }
    } catch (const platform::RunawayError& error) {
      // The step named is the last one fed, which may still have been running when the limit was
      // reached.
      report_.failure = std::string(error.what()) + " (" + AfterStep(report_.steps) + ")";
    } catch (const std::exception& error) {
      report_.failure =
          std::string("the run stopped: ") + error.what() + " (" + AfterStep(report_.steps) + ")";
    }
    // Reached after a caught exception too, so a failed session's virtual time is counted.
    report_.virtualMs += platform.ElapsedMs();
    return report_.Passed();
  }

 private:
  // The input source: the invariants after the step before, then the next step.
  bool NextStep(Lab& lab, shell::Shell& shell, script::ScriptFeeder& feeder) {
    // Checking comes before the budget test, so the state left by the very last step is checked as
    // well.
    if (!Check(lab, shell)) return false;
    if (report_.steps >= options_.steps) return false;
    // The generator sees the screen's places as they are now, after the previous step has taken
    // effect.
    const std::string line = generator_.Next(ReadPlaces(shell));
    script::ParsedScript parsed = script::ParseScript(line);
    if (!parsed.errors.empty()) {
      // The refused line is quoted here because it is neither counted as a step nor added to the
      // report's lines.
      report_.failure = "the generator wrote a line the runner refuses: " + line + " (" +
                        parsed.errors.front().message + ")";
      return false;
    }
    report_.lines.push_back(line);
    ++report_.steps;
    // Each line is parsed alone, so its steps are given the line's position in this session: those
    // of the third line carry 3.
    for (auto& step : parsed.steps) step.line = static_cast<int>(report_.lines.size());
    feeder.Append(std::move(parsed.steps));
    // The test for zero must come before the remainder, which would otherwise divide by zero.
    if (options_.progress != nullptr && options_.progressEvery != 0 &&
        report_.steps % options_.progressEvery == 0) {
      const double seconds = std::chrono::duration<double>(Clock::now() - started_).count();
      *options_.progress << "monkey: " << report_.steps << " steps, " << report_.checks << " checks, "
                         << static_cast<long long>(seconds) << " s\n";
      options_.progress->flush();
    }
    return feeder.Refill();
  }

  // The first broken invariant ends the check and becomes the failure; the later ones are not
  // tried.
  bool Check(Lab& lab, shell::Shell& shell) {
    ++report_.checks;
    // Must run before the memory check, so that a program the last step created is known. Names
    // are only added, and the set starts empty with each session.
    CollectProgramNames(lab, programNames_);
    std::optional<std::string> broken = CheckDisks(lab);
    if (!broken) broken = CheckFloppies(shell);
    if (!broken) broken = CheckMemory(shell, programNames_);
    if (!broken) broken = CheckLaboratoryFile(shell);
    if (broken) {
      report_.failure = *broken + " (" + AfterStep(report_.steps) + ")";
      return false;
    }
    // Only a check that held is tallied, whereas the number of checks above includes the failing
    // one.
    Count(lab, shell);
    return true;
  }

  // Tallies how often each situation was present, to show what the run really covered. One check
  // can add to several figures.
  void Count(Lab& lab, shell::Shell& shell) {
    auto& fs = lab.fs();
    // There may be no hard disk, hence the test before its state is read; missing floppies are
    // skipped below.
    bool infected = fs.hardDisk && fs.hardDisk->DiskInfected();
    for (int number = 1; number <= shell::Desktop::kFloppies; ++number) {
      if (const fsys::SimDisk* floppy = fs.Floppy(number)) infected = infected || floppy->DiskInfected();
    }
    bool running = false;
    // An entry that is not resident is the running program.
    for (const auto& entry : lab.memory().Programs()) running = running || !entry->isTsr;
    report_.checksVirusResident += lab.virus().IsResident() ? 1u : 0u;
    report_.checksInfectedDisk += infected ? 1u : 0u;
    report_.checksInterpreterInfected += lab.virus().InterpreterInfected() ? 1u : 0u;
    report_.checksProgramRunning += running ? 1u : 0u;
    report_.checksFloppyInserted += shell.desktop().InsertedFloppy() != 0 ? 1u : 0u;
    report_.checksMachineOff += shell.session.machineOn ? 0u : 1u;
    report_.checksHelpShown += shell.helpWindow().Visible() ? 1u : 0u;
    report_.checksInfoShown += shell.infoWindow().Visible() ? 1u : 0u;
    report_.checksLaboratoryNamed += shell.session.laboratoryName.empty() ? 0u : 1u;
  }

  const MonkeyOptions& options_;
  MonkeyReport& report_;
  StepGenerator& generator_;
  Clock::time_point started_;
  std::set<std::string> programNames_;
};

}  // namespace

// Repeats sessions until one fails or the steps are used up. The single generator carries on
// across sessions, so a new session does not repeat the lines of the one before.
MonkeyReport RunMonkey(const MonkeyOptions& options) {
  MonkeyReport report;
  report.seed = options.seed;
  const auto started = Clock::now();
  StepGenerator generator(options.seed);
  while (true) {
    const std::uint64_t before = report.steps;
    Session session(options, report, generator, started);
    if (!session.Run() || report.steps >= options.steps) break;
    // A session that fed no line would leave the count unchanged and could repeat forever, so it
    // is made a failure.
    if (report.steps == before) {
      report.failure =
          "the program ended before it asked for input (session " + std::to_string(report.sessions) + ")";
      break;
    }
  }
  report.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  return report;
}

// Covers the latest session only. The last step is the first plus the number of lines less one:
// first step 41 with 10 lines gives "steps 41 to 50".
std::string ReplayScript(const MonkeyReport& report) {
  std::ostringstream out;
  out << "@# quorix-monkey --seed " << report.seed << ": session " << report.sessions << ", steps "
      << report.firstStepOfSession << " to " << report.firstStepOfSession + report.lines.size() - 1 << "\n"
      << "@# replay in data/: quorix-script --seed " << report.seed << " THIS-FILE\n";
  for (const auto& line : report.lines) out << line << '\n';
  return out.str();
}

// The output ends with the full replay script, so the failing session can be copied from it.
void PrintFailure(std::ostream& out, const MonkeyReport& report) {
  out << "monkey seed " << report.seed << ", step " << report.steps << ": " << report.failure << "\n"
      << "the steps of session " << report.sessions << " (a script for quorix-script --seed " << report.seed
      << "):\n"
      << ReplayScript(report);
}

void PrintFigures(std::ostream& out, const MonkeyReport& report) {
  // A run that never took measurable time reports 0 steps/s rather than dividing by zero; 5,000
  // steps in 2.5 s give 2,000.
  const double perSecond = report.seconds > 0 ? static_cast<double>(report.steps) / report.seconds : 0;
  out << "monkey seed " << report.seed << ": " << report.steps << " steps in " << report.sessions
      << " sessions, " << report.checks << " checks, " << static_cast<long long>(report.seconds * 1000)
      << " ms (" << static_cast<long long>(perSecond) << " steps/s), virtual time " << report.virtualMs / 1000
      << " s\n"
      << "  checks with: virus resident " << report.checksVirusResident << ", infected disk "
      << report.checksInfectedDisk << ", infected COMMAND.COM " << report.checksInterpreterInfected
      << ", program running " << report.checksProgramRunning << ", floppy inserted "
      << report.checksFloppyInserted << ", PC off " << report.checksMachineOff << ", Help shown "
      << report.checksHelpShown << ", Info shown " << report.checksInfoShown
      << ", laboratory saved or opened " << report.checksLaboratoryNamed << "\n"
      << "  " << (report.Passed() ? std::string("every invariant held") : "broken: " + report.failure)
      << "\n";
}

}  // namespace quorix::monkey
