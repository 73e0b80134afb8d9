#include "virus/catalogue_order.h"

#include <algorithm>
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

NameOrdering CatalogueOrder(std::span<const std::string_view> names) {
  NameOrdering result;
  result.order.resize(names.size());
  std::iota(result.order.begin(), result.order.end(), std::size_t{0});
  auto before = [&](std::size_t a, std::size_t b) {
    ++result.comparisons;
    return NameGoesBefore(names[a], names[b]);
  };

  bool inOrder = true;
  for (std::size_t i = 1; i < names.size() && inOrder; ++i) inOrder = !before(i, i - 1);
  if (!inOrder) std::stable_sort(result.order.begin(), result.order.end(), before);
  return result;
}

}  // namespace quorix::virus
