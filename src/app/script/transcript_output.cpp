/*
 * Turns what the program shows into UTF-8 text. The StreamTranscript methods write one line each
 * to their stream and leave the form of lists and boxes to ListLine and BoxLine. ScreenText and
 * WindowPageText return whole blocks, from a "---" heading to a closing "---".
 */
#include "app/script/transcript_output.h"

#include <ostream>

#include "gui/framed_window.h"
#include "gui/text_window.h"
#include "platform/cp437.h"

namespace quorix::script {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Without this, blank text would pass npos to substr as a start, which throws.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// The row is converted as it comes, with its trailing blanks.
void StreamTranscript::ConsoleRow(std::string_view text) { out_ << platform::Cp437ToUtf8(text) << '\n'; }

void StreamTranscript::MessageBoxShown(std::string_view line1, std::string_view line2,
                                       std::string_view line3) {
  out_ << BoxLine(line1, line2, line3) << '\n';
}

void StreamTranscript::ListShown(std::span<const std::string> lines) { out_ << ListLine(lines) << '\n'; }

std::string ListLine(std::span<const std::string> lines) {
  // Only blank rows at the end are dropped; one in the middle keeps its place, so "A", "", "B", ""
  // becomes "[list] A |  | B". A list of blank rows gives just "[list]".
  std::size_t shown = lines.size();
  while (shown > 0 && gui::WithoutTrailingBlanks(lines[shown - 1]).empty()) --shown;
  std::string line = "[list]";
  for (std::size_t i = 0; i < shown; ++i) {
    line += i == 0 ? " " : " | ";
    line += platform::Cp437ToUtf8(gui::WithoutTrailingBlanks(lines[i]));
  }
  return line;
}

// All three fields are written even when blank, so a line's position in the box can be told from
// the separators.
std::string BoxLine(std::string_view line1, std::string_view line2, std::string_view line3) {
  return "[box] " + platform::Cp437ToUtf8(Trimmed(line1)) + " | " + platform::Cp437ToUtf8(Trimmed(line2)) +
         " | " + platform::Cp437ToUtf8(Trimmed(line3));
}

std::string ScreenText(const gui::TextWindow& window) {
  std::string text = "--- screen\n";
  // Rows count from 1. Blank rows stay as empty lines, so the nth line under the heading is row n.
  for (int row = 1; row <= window.Rows(); ++row) {
    text += platform::Cp437ToUtf8(gui::WithoutTrailingBlanks(window.RowText(row))) + '\n';
  }
  return text + "---\n";
}

// The page numbers go into the heading only; no page is turned here, so the window must already
// show the page named.
std::string WindowPageText(std::string_view name, const gui::FramedWindow& window, int page, int pageCount) {
  const std::string heading = "--- " + std::string(name);
  // A hidden window gives neither page numbers nor rows, but the block is still closed.
  if (!window.Visible()) return heading + " hidden\n---\n";
  std::string text = heading + ' ' + std::to_string(page) + '/' + std::to_string(pageCount) + '\n';
  for (int row = 1; row <= window.Rows(); ++row) {
    text += platform::Cp437ToUtf8(gui::WithoutTrailingBlanks(window.RowText(row))) + '\n';
  }
  return text + "---\n";
}

}  // namespace quorix::script
