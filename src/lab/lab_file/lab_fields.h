#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lab/lab_file/lab_line.h"

namespace quorix::labfile {

// The words of one line after its keyword, read one by one. The first
// problem is kept and every later read gives an empty value, so that a line
// is read straight through and judged once at the end (Problem).
class Fields {
 public:
  explicit Fields(std::vector<Word> words) : words_(std::move(words)), taken_(words_.size(), false) {}

  // The n-th word without a key (0 first).
  std::string Plain(std::size_t n, std::string_view what);
  std::string Text(std::string_view key, std::size_t maxLength);
  std::int64_t Number(std::string_view key, std::int64_t low, std::int64_t high);
  bool YesNo(std::string_view key);
  // A list of words (ListWord) each of which is one of `known`; bit i for known[i].
  std::vector<bool> Flags(std::string_view key, std::span<const std::string_view> known);

  // The first problem, with every word taken: an unknown key or a word too many counts too.
  std::optional<std::string> Problem();
  void Fail(std::string reason);
  bool Failed() const { return !problem_.empty(); }

 private:
  const Word* Find(std::string_view key);

  std::vector<Word> words_;
  std::vector<bool> taken_;
  std::string problem_;
};

// A whole number of the text in [low, high], else none.
std::optional<std::int64_t> NumberIn(std::string_view text, std::int64_t low, std::int64_t high);

}  // namespace quorix::labfile
