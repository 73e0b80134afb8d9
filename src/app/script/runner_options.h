#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace quorix::script {

// quorix-script [--clock "YYYY-MM-DD HH:MM:SS"] [--seed N] [--tones] [--from-prompt]
//               [--max-virtual-time MS] [SCRIPT | -] [-- PROGRAM-ARGS...]
// The clock and the seed start as the headless platform's own.
struct RunnerOptions {
  platform::HostDateTime clock = platform::HeadlessPlatform::Options{}.start;
  std::uint64_t seed = platform::HeadlessPlatform::Options{}.seed;
  bool tones = false;
  // Print nothing until the program first asks the script for input: after
  // the cold boot that is the first prompt, so the boot stays out of the output.
  bool fromPrompt = false;
  std::string script = "-";  // "-" reads standard input
  std::vector<std::string> programArguments;
  // The runaway bound of virtual time; none: it grows with the script
  // (VirtualTimeBound).
  std::optional<std::int64_t> maxVirtualMs;
};

inline constexpr const char* kUsage =
    "usage: quorix-script [--clock \"YYYY-MM-DD HH:MM:SS\"] [--seed N] [--tones] [--from-prompt] "
    "[--max-virtual-time MS] [SCRIPT | -] [-- PROGRAM-ARGS...]\n"
    "  --from-prompt  leave out the boot: print from the first prompt on\n"
    "  --max-virtual-time MS  stop with exit code 3 once the run has taken MS ms of virtual time\n"
    "                 (by default two days and a minute for each script line)";

// The runner's command line without its name; on a fault, nothing and the reason in *error.
std::optional<RunnerOptions> ParseRunnerArguments(const std::vector<std::string>& arguments,
                                                  std::string* error);

}  // namespace quorix::script
