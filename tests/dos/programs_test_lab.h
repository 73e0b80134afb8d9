#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos.h"
#include "fsys/console_io.h"
#include "lab/lab.h"
#include "machine/command_args.h"
#include "platform/headless/headless_platform.h"
#include "support/close_ends_work.h"

namespace quorix::testing {

// A headless lab that records the console rows and the tones, for running
// one application program directly.
struct ProgramsLab {
  explicit ProgramsLab(std::uint64_t seed = 1)
      : platform(platform::HeadlessPlatform::Options{.seed = seed, .toneLog = &tones}), lab(platform, {}) {
    platform.AttachScreen(&lab.screen);
    lab.console().ConnectRouter(&router);
    lab.toolkit.transcript = &recorder;
  }
  ~ProgramsLab() { lab.console().ConnectRouter(nullptr); }

  // Each text typed as a line and Enter, in order, as the program asks.
  void Type(const std::vector<std::string>& lines) { TypeLines(platform, lines); }

  std::vector<std::string>& Rows() { return recorder.rows; }

  std::ostringstream tones;
  platform::HeadlessPlatform platform;
  Lab lab;
  CloseEndsWork router{lab.flags};
  RowRecorder recorder;
  CommandArgs args;
};

// The parsed line of a command word and its arguments, as a program is given it.
inline CommandArgs ArgsOf(std::string_view command, const std::vector<std::string>& words) {
  CommandArgs args;
  args.words[0] = std::string(command);
  for (std::size_t i = 0; i < words.size(); ++i) args.words[i + 1] = words[i];
  args.count = static_cast<int>(words.size());
  return args;
}

}  // namespace quorix::testing
