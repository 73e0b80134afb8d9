#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "virus/virus_entry.h"

namespace quorix::virus {

class Catalogue;

// Selecting by this feature lists every boot virus: floppy boot
// sector, hard disk boot sector or partition table, as the menu's
// "Boot sector" item wants.
inline constexpr VirusFeature kAnyBootFeature = VirusFeature::FloppyBootInfector;

// The part of the catalogue the selection list shows, rebuilt by each of the
// Virus menu's selecting items. It points into the catalogue it was built
// from, which must outlive it.
class Selection {
 public:
  static constexpr std::size_t kExampleSlots = 15;
  static constexpr std::size_t kFixedExamples = 5;
  static constexpr std::size_t kArgumentSlots = kExampleSlots - kFixedExamples;
  static constexpr std::size_t kCodeMax = 22;

  Selection();

  // The entries whose scan code is one of the example codes: the five fixed
  // ones, then command-line arguments 1 to 10 in slots 6 to 15. An argument
  // with a "/" in it (a switch) leaves its slot as it was.
  void SelectExamples(const Catalogue& catalogue, std::span<const std::string> arguments);
  // The entries with this feature, in catalogue order; kAnyBootFeature
  // stands for all three boot features.
  void SelectByFeature(const Catalogue& catalogue, VirusFeature feature);
  // The whole catalogue, the user-defined entry included.
  void SelectAll(const Catalogue& catalogue);

  // The selected entries in catalogue order.
  std::span<const VirusEntry* const> Entries() const { return entries_; }
  // How many are selected; 0 when a filter matched nothing.
  std::size_t Count() const { return entries_.size(); }

  // The example codes, slot 1 at index 0. An empty slot matches only an entry
  // whose scan code is empty.
  const std::array<std::string, kExampleSlots>& ExampleCodes() const { return exampleCodes_; }

 private:
  template <typename Belongs>
  void SelectWhere(const Catalogue& catalogue, Belongs belongs);

  std::array<std::string, kExampleSlots> exampleCodes_;
  std::vector<const VirusEntry*> entries_;
};

}  // namespace quorix::virus
