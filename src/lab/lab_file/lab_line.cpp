/*
 * Split cuts a line into words in one pass from left to right, with `at` as its position;
 * ReadQuoted moves that same position past a quoted text and undoes the %HH codes that Quoted
 * writes. A failure gives back no words, only the error, so a caller has to look at `error` before
 * it touches `words`.
 */
#include "lab/lab_file/lab_line.h"

namespace quorix::labfile {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads a quoted text that starts at `at` (on the '"'); moves `at` past it.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& at, std::string& error) {
  std::string text;
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      return text;
    }
    if (c == '%') {
      // Both digits must lie inside the line before they are read. %41 gives 4 * 16 + 1 = 65, the
      // letter A; `at` then rests on the last digit and the loop's own step passes it.
      const int high = at + 2 < line.size() ? HexDigit(line[at + 1]) : -1;
      const int low = at + 2 < line.size() ? HexDigit(line[at + 2]) : -1;
      if (high < 0 || low < 0) {
        error = "a % in quotes is not followed by two hexadecimal digits";
        return std::nullopt;
      }
      text += static_cast<char>(high * 16 + low);
      at += 2;
      continue;
    }
    text += c;
  }
  error = "a quote is not closed";
  return std::nullopt;
}

}  // namespace

SplitLine Split(std::string_view line) {
  SplitLine result;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at >= line.size()) break;
    Word word;
    std::string error;
    if (line[at] != '"') {
      const std::size_t start = at;
      while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '=' && line[at] != '"')
        ++at;
      word.value = std::string(line.substr(start, at - start));
      // Only the first = divides key and value: a=b=c has the key a and the value b=c, and a= has
      // an empty value.
      if (at < line.size() && line[at] == '=') {
        word.key = std::move(word.value);
        word.value.clear();
        ++at;
        if (at < line.size() && line[at] == '"') {
          auto text = ReadQuoted(line, at, error);
          if (!text) return SplitLine{{}, error};
          word.value = std::move(*text);
        } else {
          const std::size_t valueStart = at;
          while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '"') ++at;
          word.value = std::string(line.substr(valueStart, at - valueStart));
        }
      }
    } else {
      auto text = ReadQuoted(line, at, error);
      if (!text) return SplitLine{{}, error};
      word.value = std::move(*text);
    }
    // A word must end at a blank or at the line's end. This refuses ab"c" and "a"b, which would
    // otherwise fall into two words each.
    if (at < line.size() && line[at] != ' ' && line[at] != '\t')
      return SplitLine{{}, "words must be separated by blanks"};
    result.words.push_back(std::move(word));
  }
  return result;
}

std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : text) {
    // A char may be signed, so a byte above 127 could be negative and index kHex wrongly. Byte 10
    // becomes %0A, which keeps a line end inside the text from ending the line.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126 || c == '"' || c == '%') {
      quoted += '%';
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 15];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace quorix::labfile
