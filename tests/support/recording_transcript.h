#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/toolkit.h"

namespace quorix::testing {

// Hears what a scripted run would print: the console rows and the message
// boxes, in order.
struct RecordingTranscript : gui::TranscriptSink {
  void ConsoleRow(std::string_view text) override { rows.emplace_back(text); }
  void MessageBoxShown(std::string_view line1, std::string_view line2, std::string_view line3) override {
    boxes.push_back({std::string(line1), std::string(line2), std::string(line3)});
  }
  std::vector<std::string> rows;
  std::vector<std::vector<std::string>> boxes;
};

}  // namespace quorix::testing
