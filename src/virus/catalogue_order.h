#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorix::virus {

// The catalogue's name order: character by character by character code (so
// upper case before lower case, a blank before every visible character), and
// a name that is the beginning of another goes first.
bool NameGoesBefore(std::string_view a, std::string_view b);

// The positions of the names in catalogue order, and how many name
// comparisons it took to find them.
struct NameOrdering {
  std::vector<std::size_t> order;
  std::uint64_t comparisons = 0;
};

// The order as the list format defines it: each name is linked in after the
// last name that goes before or equals it, the search starting from the one
// after which the previous name went in (from the head when the new name goes
// before that one). Equal names therefore keep their file order. A list in
// name order costs two comparisons a name; a shuffled one costs a walk
// through the list for each name.
NameOrdering InsertionOrder(std::span<const std::string_view> names);

// The same order, found faster: a list already in name order is recognised
// with one comparison a name, any other is stably sorted. Since the insertion
// always goes after every equal name, both give exactly the same order.
NameOrdering CatalogueOrder(std::span<const std::string_view> names);

}  // namespace quorix::virus
