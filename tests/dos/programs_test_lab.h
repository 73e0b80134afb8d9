#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dos/command_args.h"
#include "gui/toolkit.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"

namespace quorix::testing {

// The console rows a program leaves behind, in order.
class RowRecorder : public gui::TranscriptSink {
 public:
  void ConsoleRow(std::string_view text) override { rows.emplace_back(text); }
  void MessageBoxShown(std::string_view, std::string_view, std::string_view) override {}
  std::vector<std::string> rows;
};

// A headless lab that records the console rows and the tones, for running
// one application program directly.
struct ProgramsLab {
  explicit ProgramsLab(std::uint64_t seed = 1)
      : platform(platform::HeadlessPlatform::Options{.seed = seed, .toneLog = &tones}),
        lab(platform, {}) {
    platform.AttachScreen(&lab.screen);
    lab.toolkit.transcript = &recorder;
  }

  // Each text typed as a line and Enter, in order, as the program asks.
  void Type(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
      platform.PushText(line);
      platform.PushKey(13);
    }
  }

  std::vector<std::string>& Rows() { return recorder.rows; }

  std::ostringstream tones;
  platform::HeadlessPlatform platform;
  Lab lab;
  RowRecorder recorder;
  dos::CommandArgs args;
};

}  // namespace quorix::testing
