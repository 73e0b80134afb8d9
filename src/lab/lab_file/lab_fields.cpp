/*
 * Takes the words of one line out by key or by position and marks each in taken_. Once problem_ is
 * set, Find and Plain take nothing more and the readers give a fallback: empty text, the low
 * bound, false, or flags that are all false. Callers may therefore read straight on, but must ask
 * Failed before they rely on a value being real. Problem comes last, since it counts a word that
 * no read took as an error.
 */
#include "lab/lab_file/lab_fields.h"

#include <algorithm>
#include <charconv>

#include "lab/lab_file/lab_words.h"

namespace quorix::labfile {

// from_chars takes no blanks and no leading plus, and reports overflow as an error; the test of
// `end` refuses a rest, so "12x" gives none rather than 12.
std::optional<std::int64_t> NumberIn(std::string_view text, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// The reason must not be empty: an empty problem_ is what Failed takes as no problem.
void Fields::Fail(std::string reason) {
  if (problem_.empty()) problem_ = std::move(reason);
}

const Word* Fields::Find(std::string_view key) {
  if (Failed()) return nullptr;
  const Word* found = nullptr;
  // The scan goes on after a match, because only a full pass shows that the key stands twice.
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (words_[i].key != key) continue;
    if (found != nullptr) {
      Fail(std::string(key) + "= stands twice");
      return nullptr;
    }
    found = &words_[i];
    taken_[i] = true;
  }
  if (found == nullptr) Fail("there is no " + std::string(key) + "=");
  return found;
}

std::string Fields::Plain(std::size_t n, std::string_view what) {
  if (Failed()) return {};
  std::size_t seen = 0;
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (!words_[i].key.empty()) continue;
    // Counts keyless words only: in `3 x=1 abc`, n = 1 passes over 3 and x=1 and gives abc.
    if (seen++ == n) {
      taken_[i] = true;
      return words_[i].value;
    }
  }
  Fail("there is no " + std::string(what));
  return {};
}

std::string Fields::Text(std::string_view key, std::size_t maxLength) {
  const Word* word = Find(key);
  if (word == nullptr) return {};
  if (word->value.size() > maxLength) {
    Fail(std::string(key) + "= is longer than " + std::to_string(maxLength) + " characters");
    return {};
  }
  return word->value;
}

std::int64_t Fields::Number(std::string_view key, std::int64_t low, std::int64_t high) {
  const Word* word = Find(key);
  // The fallback lies in the range too, so a caller may narrow the result before it looks at
  // Failed.
  if (word == nullptr) return low;
  const auto value = NumberIn(word->value, low, high);
  if (!value) {
    Fail(std::string(key) + "=" + word->value + " is not a number from " + std::to_string(low) + " to " +
         std::to_string(high));
    return low;
  }
  return *value;
}

bool Fields::YesNo(std::string_view key) {
  const Word* word = Find(key);
  if (word == nullptr) return false;
  if (word->value != "yes" && word->value != "no") Fail(std::string(key) + "= is neither yes nor no");
  return word->value == "yes";
}

std::vector<bool> Fields::Flags(std::string_view key, std::span<const std::string_view> known) {
  std::vector<bool> flags(known.size(), false);
  const Word* word = Find(key);
  if (word == nullptr) return flags;
  for (const std::string_view item : WordsOfList(word->value)) {
    const auto at = std::find(known.begin(), known.end(), item);
    if (at == known.end()) {
      Fail(std::string(key) + "= names \"" + std::string(item) + "\", which is none of its words");
      return flags;
    }
    // A word named twice sets the same flag again and is no error.
    flags[static_cast<std::size_t>(at - known.begin())] = true;
  }
  return flags;
}

std::optional<std::string> Fields::Problem() {
  // After a failure later reads take nothing, so words left over then prove nothing and are not
  // looked at.
  if (!Failed()) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      if (taken_[i]) continue;
      Fail(words_[i].key.empty() ? "\"" + words_[i].value + "\" is one word too many"
                                 : words_[i].key + "= is not a word of this line");
      break;
    }
  }
  if (!Failed()) return std::nullopt;
  return problem_;
}

}  // namespace quorix::labfile
