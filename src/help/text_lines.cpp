/*
 * Splits a text by moving a view along it without copying, so each line handed out is valid just
 * as long as the caller's contents are.
 */
#include "help/text_lines.h"

#include <algorithm>

namespace quorix::help {
namespace {

bool IsControlByte(char c) {
  // Where char is signed, bytes from 0x80 up would be negative without the cast, and would pass
  // for control bytes and end the line.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::optional<std::string_view> TextLines::Next() {
  if (rest_.empty()) return std::nullopt;
  const auto end = rest_.find('\n');
  std::string_view line = rest_.substr(0, end);
  rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  line = line.substr(0, kTextLineMax);
  const auto control = std::find_if(line.begin(), line.end(), IsControlByte);
  return line.substr(0, static_cast<std::size_t>(control - line.begin()));
}

}  // namespace quorix::help
