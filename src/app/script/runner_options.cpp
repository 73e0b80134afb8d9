/*
 * Turns the command line of a scripted run into a RunnerOptions value and builds the usage text
 * that describes it. Parsing is one pass from left to right that starts from the defaults in
 * RunnerOptions and overwrites fields as options come; the first fault ends it with nothing
 * returned and a message for the caller. The option table feeds the usage text alone, while the
 * parser has its own branches, so a new option needs a row in the one and a branch in the other.
 */
#include "app/script/runner_options.h"

#include <array>
#include <charconv>

#include "app/command_line/usage.h"
#include "app/script/clock_text.h"

namespace quorix::script {
namespace {

// The size has to follow the rows, ten here and the two shared ones: a row too many does not
// compile, and a size too large leaves empty entries at the end.
constexpr std::array<command_line::OptionHelp, 12> kOptions{{
    {"--clock \"YYYY-MM-DD HH:MM:SS\"", "the simulated PC's clock at the start (1992-06-01 09:00:00)"},
    {"--seed N", "the seed of the random numbers (1)"},
    {"--tones", "print each tone as [tone] F Hz D ms"},
    {"--open FILE", "start from the laboratory FILE (NAME.qlab) in place of the boot"},
    {"--laboratories DIR", "Save laboratory writes DIR/NAME.qlab, Open lists DIR (memory without)"},
    {"--describe", "print what the screen says in words as [describe] TEXT"},
    {"--marks", "start with Infection marks on (Settings)"},
    {"--from-prompt", "leave out the boot: print from the first prompt on"},
    {"--from-boot", "print the boot too (the default; the last of the two counts)"},
    {"--max-virtual-time MS",
     "stop with exit code 3 after MS ms of virtual time (two days, a minute a line)"},
    command_line::kHelpOption,
    command_line::kVersionOption,
}};

}  // namespace

std::string RunnerUsage(const std::string& dataSearch) {
  return "usage: quorix-script [OPTION...] [SCRIPT | -] [-- PROGRAM-ARGS...]\n"
         "Runs the laboratory without a window from a script (standard input with - or none),\n"
         "on a virtual clock, and prints what it shows; PROGRAM-ARGS are quorix's own (/3, codes).\n\n"
         "Options:\n" +
         command_line::FormatOptions(kOptions) + "\n" + dataSearch;
}

std::optional<RunnerOptions> ParseRunnerArguments(const std::vector<std::string>& arguments,
                                                  std::string* error) {
  RunnerOptions options;
  bool scriptGiven = false;
  // A caller that passes a null error still gets the empty result, just without the reason.
  const auto fail = [&](std::string message) -> std::optional<RunnerOptions> {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    // Tested before the options, so what follows goes to the program untouched, even --help. An
    // option with a value has consumed its next word by then: in "--open --" the two dashes are
    // the file name.
    if (arg == "--") {
      options.programArguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                      arguments.end());
      break;
    }
    // Returns at once with the words after it unread, so a fault further right goes unreported;
    // one further left has already ended the parse.
    if (const auto kind = command_line::SortWord(arg); kind == command_line::WordKind::Help) {
      options.request = RunnerOptions::Request::Help;
      return options;
    } else if (kind == command_line::WordKind::Version) {
      options.request = RunnerOptions::Request::Version;
      return options;
    }
    if (arg == "--clock") {
      if (!hasValue) return fail("--clock needs \"YYYY-MM-DD HH:MM:SS\"");
      const std::optional<ClockText> time = ParseClockText(arguments[++i]);
      // The index stands on the value by now, so the message quotes what was given.
      if (!time) return fail("--clock needs \"YYYY-MM-DD HH:MM:SS\", not \"" + arguments[i] + "\"");
      options.clock = ToHostDateTime(*time);
    } else if (arg == "--seed") {
      if (!hasValue) return fail("--seed needs a number");
      const std::string& text = arguments[++i];
      std::uint64_t seed = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      // Both tests are needed: a number too large for 64 bits sets ec, while "12x" converts to 12
      // and shows its fault only by the end pointer stopping at the x.
      if (ec != std::errc{} || end != text.data() + text.size()) {
        return fail("--seed needs a number, not \"" + text + "\"");
      }
      options.seed = seed;
    } else if (arg == "--max-virtual-time") {
      if (!hasValue) return fail("--max-virtual-time needs a number of milliseconds");
      const std::string& text = arguments[++i];
      std::int64_t ms = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
      // The type is signed, so "-5" converts without an error and the lower bound has to turn it
      // away, as it does 0.
      if (ec != std::errc{} || end != text.data() + text.size() || ms < 1) {
        return fail("--max-virtual-time needs a number of milliseconds from 1 on, not \"" + text + "\"");
      }
      options.maxVirtualMs = ms;
    } else if (arg == "--open") {
      if (!hasValue) return fail("--open needs a laboratory's file");
      options.laboratory = arguments[++i];
    } else if (arg == "--laboratories") {
      if (!hasValue) return fail("--laboratories needs a folder");
      options.laboratoryFolder = arguments[++i];
    } else if (arg == "--tones") {
      options.tones = true;
    } else if (arg == "--describe") {
      options.describe = true;
    } else if (arg == "--marks") {
      options.infectionMarks = true;
    } else if (arg == "--from-prompt") {
      options.fromPrompt = true;
    } else if (arg == "--from-boot") {
      options.fromPrompt = false;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" has size 1 and passes on to be the script's name.
      return fail("unknown option " + arg);
    } else if (scriptGiven) {
      // The script's default is "-" as well, so its value cannot tell whether a name was given;
      // the flag can.
      return fail("only one script may be given (program arguments go after --)");
    } else {
      options.script = arg;
      scriptGiven = true;
    }
  }
  return options;
}

}  // namespace quorix::script
