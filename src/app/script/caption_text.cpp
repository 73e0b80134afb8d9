/*
 * Wraps caption text into lines and says why a text would not fit its box. Both functions measure
 * the text after its conversion to code page 437, where one byte is one character, so widths are
 * plain byte counts.
 */
#include "app/script/caption_text.h"

#include <algorithm>

#include "platform/cp437.h"

namespace quorix::script {

std::vector<std::string> CaptionLines(std::string_view utf8, std::size_t columns, Bars bars) {
  std::vector<std::string> lines;
  const std::string text = platform::Utf8ToCp437(utf8);
  const char breaker = bars == Bars::BreakLines ? '|' : '\n';
  std::size_t start = 0;
  // The test includes the end itself, so "a|" gives "a" and an empty line, and an empty text gives
  // one empty line.
  while (start <= text.size()) {
    const std::size_t bar = std::min(text.find(breaker, start), text.size());
    std::string_view part(text.data() + start, bar - start);
    while (part.size() > columns) {
      // The search starts at index `columns`, so a full line can end just before its blank: with 5
      // columns "hello world" gives "hello" and "world".
      std::size_t cut = part.rfind(' ', columns);
      if (cut == std::string_view::npos || cut == 0) cut = columns;
      lines.emplace_back(part.substr(0, cut));
      part.remove_prefix(std::min(part.size(), cut + (part[cut] == ' ' ? 1 : 0)));
    }
    lines.emplace_back(part);
    start = bar + 1;
  }
  return lines;
}

std::string CaptionMisfit(std::string_view utf8, std::size_t otherLines) {
  const std::string text = platform::Utf8ToCp437(utf8);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of(" |", start), text.size());
    if (end - start > kCaptionColumns) {
      return "the word \"" + platform::Cp437ToUtf8(text.substr(start, end - start)) +
             "\" is longer than the " + std::to_string(kCaptionColumns) + " characters of a caption's line";
    }
    start = end + 1;
  }
  const std::size_t lines = CaptionLines(utf8).size() + otherLines;
  if (lines > kCaptionMaxLines) {
    return "it takes " + std::to_string(lines) + " lines, and a caption's box holds " +
           std::to_string(kCaptionMaxLines);
  }
  return {};
}

}  // namespace quorix::script
