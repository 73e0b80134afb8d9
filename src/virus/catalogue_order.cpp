#include "virus/catalogue_order.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace quorix::virus {

bool NameGoesBefore(std::string_view a, std::string_view b) {
  // char_traits<char> compares characters as unsigned char, so a code above
  // 127 goes after every plain character, as the character code says.
  return a < b;
}

NameOrdering InsertionOrder(std::span<const std::string_view> names) {
  NameOrdering result;
  if (names.empty()) return result;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> next(names.size(), kNone);
  auto before = [&](std::size_t a, std::size_t b) {
    ++result.comparisons;
    return NameGoesBefore(names[a], names[b]);
  };

  std::size_t head = 0;
  std::size_t start = 0;  // the record after which the previous one went in
  for (std::size_t record = 1; record < names.size(); ++record) {
    std::size_t at = start;
    if (before(record, at)) {
      at = head;
      if (before(record, head)) {
        next[record] = head;
        head = record;
        start = head;
        continue;
      }
    }
    // `at` goes before or equals the record; walk to the last one that does.
    while (next[at] != kNone && !before(record, next[at])) at = next[at];
    next[record] = next[at];
    next[at] = record;
    start = at;
  }

  result.order.reserve(names.size());
  for (std::size_t at = head; at != kNone; at = next[at]) result.order.push_back(at);
  return result;
}

namespace {

// A name's sort key: its first bytes, as three big-endian words so that they
// compare as numbers in the name order, kept beside the index so that sorting
// reads contiguous memory instead of chasing every name. Blanks past a short
// name's end are zero bytes, so the words of a name that is the beginning of
// another never come after the other's; equal words leave the length to say.
struct NameKey {
  static constexpr std::size_t kWords = 3;
  static constexpr std::size_t kKept = kWords * sizeof(std::uint64_t);  // every name the list gives fits
  std::array<std::uint64_t, kWords> words;
  std::uint32_t length;
  std::uint32_t index;
};

NameKey KeyOf(std::string_view name, std::size_t index) {
  NameKey key{};
  std::array<unsigned char, NameKey::kKept> bytes{};
  name.copy(reinterpret_cast<char*>(bytes.data()), NameKey::kKept);
  for (std::size_t w = 0; w < NameKey::kWords; ++w) {
    std::uint64_t word = 0;
    for (std::size_t b = 0; b < sizeof(std::uint64_t); ++b)
      word = word << 8 | bytes[w * sizeof(std::uint64_t) + b];
    key.words[w] = word;
  }
  key.length = static_cast<std::uint32_t>(name.size());
  key.index = static_cast<std::uint32_t>(index);
  return key;
}

}  // namespace

NameOrdering CatalogueOrder(std::span<const std::string_view> names) {
  NameOrdering result;
  result.order.resize(names.size());
  std::iota(result.order.begin(), result.order.end(), std::size_t{0});
  bool inOrder = true;
  for (std::size_t i = 1; i < names.size() && inOrder; ++i) {
    ++result.comparisons;
    inOrder = !NameGoesBefore(names[i], names[i - 1]);
  }
  if (inOrder) return result;

  std::vector<NameKey> keys(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) keys[i] = KeyOf(names[i], i);
  // The name order, and equal names in file order: a total order, so an
  // unstable sort gives exactly what a stable sort of the names gives.
  auto before = [&](const NameKey& a, const NameKey& b) {
    ++result.comparisons;
    if (a.words != b.words) return a.words < b.words;
    if (a.length > NameKey::kKept && b.length > NameKey::kKept) {
      const std::string_view restA = names[a.index].substr(NameKey::kKept);
      const std::string_view restB = names[b.index].substr(NameKey::kKept);
      if (restA != restB) return restA < restB;
    } else if (a.length != b.length) {
      return a.length < b.length;
    }
    return a.index < b.index;
  };
  std::sort(keys.begin(), keys.end(), before);
  for (std::size_t i = 0; i < keys.size(); ++i) result.order[i] = keys[i].index;
  return result;
}

}  // namespace quorix::virus
