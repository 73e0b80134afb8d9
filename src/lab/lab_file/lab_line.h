#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::labfile {

// A word of a line: a bare word (on, 3, C), a quoted text, or KEY=VALUE whose
// value is either. `key` is empty for a word without one.
struct Word {
  std::string key;
  std::string value;
};

// The words of one line, separated by blanks; the first is the line's
// keyword. None, with why, for a quote left open or a broken %HH.
struct SplitLine {
  std::vector<Word> words;
  std::optional<std::string> error;
};
SplitLine Split(std::string_view line);

// The text in quotes; a byte below 32, above 126, '"' and '%' are written
// as %HH, so that every line is plain printable ASCII and any text comes back.
std::string Quoted(std::string_view text);

}  // namespace quorix::labfile
