// quorix-monkey: the whole program headless under random keys, clicks and
// drags from a seed, with the laboratory's invariants checked after every step.
#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "app/command_line/program_info.h"
#include "app/command_line/usage.h"
#include "app/monkey/monkey_run.h"
#include "platform/data_files.h"

namespace {

// The defaults in brackets are only text. Run sets the real ones, so change both together.
constexpr std::array<quorix::command_line::OptionHelp, 5> kOptions{{
    {"--seed N", "the seed of the random steps (1)"},
    {"--steps N", "how many steps to take (100000)"},
    {"--script FILE", "on a broken invariant, write the steps to FILE as a script for quorix-script"},
    quorix::command_line::kHelpOption,
    quorix::command_line::kVersionOption,
}};

std::string Usage() {
  return "usage: quorix-monkey [OPTION...]\n"
         "Runs the laboratory without a window under random keys, clicks and drags, and checks\n"
         "its invariants after every step. On a broken one it prints the seed, the step and the\n"
         "step list and exits with 1; a data file it cannot read ends it with 2.\n\n"
         "Options:\n" +
         quorix::command_line::FormatOptions(kOptions) + "\n" +
         quorix::command_line::DataSearchText(*quorix::platform::FindDataFiles());
}

// True only if the whole text is a decimal number that fits: an empty text, "-5" and an overflow
// fail. "10x" fails too but leaves 10 in `value`, so a caller must not use it after false.
bool Number(std::string_view text, std::uint64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

int Run(int argc, char** argv) {
  quorix::monkey::MonkeyOptions options;
  options.seed = 1;
  // Replaces the 3000 of MonkeyOptions.
  options.steps = 100000;
  std::string scriptFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // Help and version act as soon as they are reached, but a bad word before them ends the
    // program first. A word taken as a value is not sorted: --script --help names a file.
    if (const auto kind = quorix::command_line::SortWord(arg); kind == quorix::command_line::WordKind::Help) {
      std::cout << Usage();
      return 0;
    } else if (kind == quorix::command_line::WordKind::Version) {
      std::cout << quorix::command_line::VersionLine() << '\n';
      return 0;
    }
    // A missing or malformed value makes the whole condition false and falls through to the last
    // branch, so "--seed abc" ends with 2.
    if (arg == "--seed" && hasValue && Number(argv[i + 1], options.seed)) {
      ++i;
    } else if (arg == "--steps" && hasValue && Number(argv[i + 1], options.steps)) {
      ++i;
    } else if (arg == "--script" && hasValue) {
      scriptFile = argv[++i];
    } else {
      std::cerr << "quorix-monkey: "
                << (arg.starts_with("-") ? "unknown option or a missing value: " : "unexpected argument: ")
                << arg << "\n\n"
                << Usage();
      return 2;
    }
  }
  // endl flushes, so the seed is already shown if the run takes the process down.
  std::cout << "quorix-monkey: seed " << options.seed << ", " << options.steps << " steps" << std::endl;
  options.progress = &std::cerr;
  const quorix::monkey::MonkeyReport report = quorix::monkey::RunMonkey(options);
  // Tested before Passed, because a refused start fills `failure` too and would otherwise be
  // reported as a broken invariant.
  if (report.startRefused) {
    std::cerr << report.failure;
    return 2;
  }
  quorix::monkey::PrintFigures(std::cout, report);
  if (report.Passed()) return 0;
  if (!scriptFile.empty()) {
    // The temporary stream closes at the end of this statement, before the next one names the
    // file.
    std::ofstream(scriptFile) << quorix::monkey::ReplayScript(report);
    std::cout << "the steps are in " << scriptFile << '\n';
  }
  quorix::monkey::PrintFailure(std::cout, report);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // What nothing inside caught is reported, not left to abort the process.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "quorix-monkey: the run stopped: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "quorix-monkey: the run stopped\n";
  }
  // Both handlers arrive here, so an escaped exception exits with 1 like a broken invariant; 2 is
  // left to bad arguments and refused data files.
  return 1;
}
