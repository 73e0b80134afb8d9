#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "virus/virus_entry.h"

namespace quorix::virus {

// Every virus the laboratory can simulate: the list's entries in name order,
// then the user-defined virus "UVO", always last. Entries are never added or
// removed after loading, so a pointer to one stays valid as long as the
// catalogue lives (moving the catalogue keeps them too).
class Catalogue {
 public:
  // Takes the list's entries in file order and puts them in name order.
  explicit Catalogue(std::vector<VirusEntry> fileEntries);

  Catalogue(Catalogue&&) = default;
  Catalogue& operator=(Catalogue&&) = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // In catalogue order, the user-defined entry included.
  std::span<const VirusEntry> Entries() const { return entries_; }
  // The entries of the list plus the user-defined one.
  std::size_t Size() const { return entries_.size(); }

  // The entry whose features the feature dialog sets; the only one that changes.
  const VirusEntry& UserVirus() const { return entries_.back(); }
  VirusEntry& UserVirus() { return entries_.back(); }

  // The first entry whose name is exactly this text (length, case and
  // trailing blanks count), or none.
  const VirusEntry* FindVirus(std::string_view name) const;
  // Whether the pointer is one of this catalogue's entries.
  bool Contains(const VirusEntry* entry) const;

  // The virus chosen in the Virus menu; none at start.
  const VirusEntry* CurrentVirus() const { return current_; }
  // The virus last planted on a disk; none until the first planting.
  const VirusEntry* ActiveVirus() const { return active_; }
  // An entry of another catalogue counts as none.
  void SetCurrentVirus(const VirusEntry* entry) { current_ = Contains(entry) ? entry : nullptr; }
  void SetActiveVirus(const VirusEntry* entry) { active_ = Contains(entry) ? entry : nullptr; }

 private:
  std::vector<VirusEntry> entries_;
  const VirusEntry* current_ = nullptr;
  const VirusEntry* active_ = nullptr;
};

// "UVO" as it starts: a COM infector with nothing else known about it.
VirusEntry FreshUserVirus();

}  // namespace quorix::virus
