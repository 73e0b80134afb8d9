#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quorix::script {

// quorix-script [--clock "YYYY-MM-DD HH:MM:SS"] [--seed N] [--tones] [SCRIPT | -] [-- PROGRAM-ARGS...]
struct RunnerOptions {
  platform::HostDateTime clock{1992, 6, 1, 1, 9, 0, 0, 0};
  std::uint64_t seed = 1;
  bool tones = false;
  std::string script = "-";  // "-" reads standard input
  std::vector<std::string> programArguments;
  // The runaway bound of virtual time; no command-line option, tests shorten it.
  std::int64_t maxVirtualMs = 48LL * 3600 * 1000;
};

inline constexpr const char* kUsage =
    "usage: quorix-script [--clock \"YYYY-MM-DD HH:MM:SS\"] [--seed N] [--tones] [SCRIPT | -] "
    "[-- PROGRAM-ARGS...]";

// The runner's command line without its name; on a fault, nothing and the reason in *error.
std::optional<RunnerOptions> ParseRunnerArguments(const std::vector<std::string>& arguments,
                                                  std::string* error);

}  // namespace quorix::script
