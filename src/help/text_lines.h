#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorix::help {

// The longest line the help and information files are read with.
inline constexpr std::size_t kTextLineMax = 255;

// Hands out the lines of a help or information file one by one, never past
// its end. Lines end at LF (a CR before it is dropped). A line keeps at most
// its first 255 characters and ends before its first control byte (a NUL or
// any other byte below a blank, and DEL): such bytes only come from a file
// that is not text, and the rest of that line is passed over.
class TextLines {
 public:
  explicit TextLines(std::string_view contents) : rest_(contents) {}

  // None at the end of the file; a last line without a line end counts.
  std::optional<std::string_view> Next();
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace quorix::help
