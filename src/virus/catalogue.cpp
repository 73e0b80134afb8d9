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
  for (const auto& entry : fileEntries) names.push_back(entry.name.View());
  NameOrdering ordering = CatalogueOrder(names);
  names = {};

  // Gathered into their places in one pass. A compact entry is small beside
  // the list's text, which is gone by now, so holding the entries twice for
  // a moment costs less memory than the text did.
  entries_.reserve(fileEntries.size() + 1);
  for (const std::size_t from : ordering.order) entries_.push_back(fileEntries[from]);
  fileEntries = {};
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
