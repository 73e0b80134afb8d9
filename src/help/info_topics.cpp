/*
 * Copies one topic of an information text into a chain of pages. ReadInfoTopic finds the key's
 * line, takes the next line as the count and feeds the lines after it to a PageBuilder, which
 * chains on pages as they fill. The chain is cleared before the search, so an unknown key leaves
 * no earlier topic behind.
 */
#include "help/info_topics.h"

#include <charconv>
#include <optional>
#include <string>

#include "help/data_file.h"
#include "help/page_builder.h"
#include "help/text_lines.h"

namespace quorix::help {
namespace {

// A whole number of 0 or more, after leading blanks, and nothing else.
std::optional<int> LineCount(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not part of the number, so end must reach the
  // end of the text: "  12" gives 12, but "12x" and "12 " give no count.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

int ReadInfoTopic(std::string_view contents, std::string_view key, gui::TextPageChain& pages,
                  platform::TextOutput& textOutput) {
  pages.Clear();
  TextLines lines(contents);
  auto line = lines.Next();
  while (line && *line != key) line = lines.Next();
  if (!line) return 0;

  const auto countLine = lines.Next();
  // A key on the file's last line has no count line and is treated like a bad count.
  std::optional<int> count = countLine ? LineCount(*countLine) : std::nullopt;
  if (!count) {
    textOutput.Write(std::string(kCorruptedMessage) + '\n');
    // What follows is still shown, one page of it.
    count = gui::TextPage::kLines;
  }

  PageBuilder builder(pages);
  builder.StartInfoPages();
  for (int read = 0; read < *count; ++read) {
    line = lines.Next();
    if (!line) break;
    builder.AddInfoLine(*line);
  }
  if (!builder.LastPageFull()) builder.ClearRestOfPage();
  return builder.PageCount();
}

int LoadInfoTopic(platform::DataFiles& dataFiles, std::string_view key, gui::TextPageChain& pages,
                  platform::TextOutput& textOutput) {
  return ReadInfoTopic(ReadOrStop(dataFiles, kInfoFileName), key, pages, textOutput);
}

}  // namespace quorix::help
