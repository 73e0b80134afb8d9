#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "gui/toolkit.h"

namespace quorix::gui {
class FramedWindow;
class TextWindow;
}  // namespace quorix::gui

namespace quorix::script {

// What a scripted run prints on stdout as it happens: each console row left
// by a line end, each message box as one "[box] " line and each selection
// list shown as one "[list] " line, in UTF-8.
class StreamTranscript : public gui::TranscriptSink {
 public:
  explicit StreamTranscript(std::ostream& out) : out_(out) {}
  void ConsoleRow(std::string_view text) override;
  void MessageBoxShown(std::string_view line1, std::string_view line2, std::string_view line3) override;
  void ListShown(std::span<const std::string> lines) override;

 private:
  std::ostream& out_;
};

// "[box] " and the three lines, blanks trimmed, joined by " | " (code page 437 in, UTF-8 out).
std::string BoxLine(std::string_view line1, std::string_view line2, std::string_view line3);

// "[list] " and the lines, trailing blanks removed, joined by " | "; the
// empty lines at the end are left out.
std::string ListLine(std::span<const std::string> lines);

// Every row of the window between "--- screen" and "---", trailing blanks
// removed, each line ended.
std::string ScreenText(const gui::TextWindow& window);

// The page a paged window shows, its rows as in ScreenText, between
// "--- NAME N/M" and "---"; a hidden window is "--- NAME hidden" and "---".
std::string WindowPageText(std::string_view name, const gui::FramedWindow& window, int page, int pageCount);

}  // namespace quorix::script
