#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace quorix::script {

// quorix-script [--clock "YYYY-MM-DD HH:MM:SS"] [--seed N] [--tones] [--describe] [--marks]
//               [--from-prompt | --from-boot]
//               [--max-virtual-time MS] [--open FILE.qlab] [--laboratories DIR]
//               [SCRIPT | -] [-- PROGRAM-ARGS...]
// The clock and the seed start as the headless platform's own.
struct RunnerOptions {
  // --help and --version ask for their text instead of a run.
  enum class Request { Run, Help, Version };
  Request request = Request::Run;
  platform::HostDateTime clock = platform::HeadlessPlatform::Options{}.start;
  std::uint64_t seed = platform::HeadlessPlatform::Options{}.seed;
  bool tones = false;
  bool describe = false;        // what the screen says in words, as the page's live region hears it
  bool infectionMarks = false;  // the Settings item on from the start
  // Print nothing until the program first asks the script for input: after
  // the cold boot that is the first prompt, so the boot stays out of the output.
  // --from-boot (the default) prints the boot too; the last of the two counts.
  bool fromPrompt = false;
  std::string script = "-";  // "-" reads standard input
  std::string laboratory;    // --open FILE: the laboratory to start from; empty for none
  // --laboratories DIR: where Save keeps laboratories and Open finds them;
  // empty: in memory, for the run alone.
  std::string laboratoryFolder;
  std::vector<std::string> programArguments;
  // The runaway bound of virtual time; none: it grows with the script
  // (VirtualTimeBound).
  std::optional<std::int64_t> maxVirtualMs;
};

// The usage text, ending with where the data files are looked for (`dataSearch`).
std::string RunnerUsage(const std::string& dataSearch);

// The runner's command line without its name; on a fault, nothing and the reason in *error.
std::optional<RunnerOptions> ParseRunnerArguments(const std::vector<std::string>& arguments,
                                                  std::string* error);

}  // namespace quorix::script
