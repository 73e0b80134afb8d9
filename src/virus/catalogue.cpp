#include "virus/catalogue.h"

#include <algorithm>
#include <functional>

#include "virus/catalogue_order.h"

namespace quorix::virus {

VirusEntry FreshUserVirus() {
  VirusEntry entry;
  entry.name = "UVO";
  entry.scanCode = "UVO";
  entry.sizeIncrease = SizeUnknown;
  entry.Set(VirusFeature::ComInfector, true);
  return entry;
}

Catalogue::Catalogue(std::vector<VirusEntry> fileEntries) {
  std::vector<std::string_view> names;
  names.reserve(fileEntries.size());
  for (const auto& entry : fileEntries) names.push_back(entry.name);
  NameOrdering ordering = CatalogueOrder(names);
  names = {};

  // The entries put in that order where they are (one cycle of moves after
  // another), so that a long list is never held twice.
  std::vector<std::size_t>& from = ordering.order;  // from[k]: the entry that goes to place k
  for (std::size_t start = 0; start < from.size(); ++start) {
    if (from[start] == start) continue;
    VirusEntry held = std::move(fileEntries[start]);
    std::size_t at = start;
    while (from[at] != start) {
      const std::size_t next = from[at];
      fileEntries[at] = std::move(fileEntries[next]);
      from[at] = at;
      at = next;
    }
    fileEntries[at] = std::move(held);
    from[at] = at;
  }
  entries_ = std::move(fileEntries);
  // Not sorted in: it stays last whatever its name.
  entries_.push_back(FreshUserVirus());
}

const VirusEntry* Catalogue::FindVirus(std::string_view name) const {
  // The list's entries are in name order, so the first of equal names is
  // found by halving; the user-defined one after them by itself.
  const auto listed = std::span(entries_).first(entries_.size() - 1);
  const auto it = std::lower_bound(
      listed.begin(), listed.end(), name,
      [](const VirusEntry& entry, std::string_view wanted) { return NameGoesBefore(entry.name, wanted); });
  if (it != listed.end() && it->name == name) return &*it;
  if (UserVirus().name == name) return &UserVirus();
  return nullptr;
}

bool Catalogue::Contains(const VirusEntry* entry) const {
  if (entry == nullptr || entries_.empty()) return false;
  const std::less<const VirusEntry*> less;
  return !less(entry, entries_.data()) && less(entry, entries_.data() + entries_.size());
}

}  // namespace quorix::virus
