#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/toolkit.h"

namespace quorix::testing {

// Hears what a scripted run would print: the console rows, the message boxes
// and the selection lists, in order.
struct RecordingTranscript : gui::TranscriptSink {
  void ConsoleRow(std::string_view text) override { rows.emplace_back(text); }
  void MessageBoxShown(std::string_view line1, std::string_view line2, std::string_view line3) override {
    boxes.push_back({std::string(line1), std::string(line2), std::string(line3)});
  }
  void ListShown(std::span<const std::string> shown) override {
    lists.emplace_back(shown.begin(), shown.end());
  }
  std::vector<std::string> rows;
  std::vector<std::vector<std::string>> boxes;
  std::vector<std::vector<std::string>> lists;  // the 15 lines of each list shown
};

}  // namespace quorix::testing
