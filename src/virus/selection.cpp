/*
 * Filters the catalogue into a list of pointers for display. Each selecting call hands a test to
 * one shared loop, which empties the old list first, so selections replace each other and keep
 * catalogue order. The example codes persist between calls.
 */
#include "virus/selection.h"

#include <algorithm>

#include "virus/catalogue.h"

namespace quorix::virus {

Selection::Selection() : exampleCodes_{"Amst", "170x", "Stoned", "4096", "D2"} {}

template <typename Belongs>
void Selection::SelectWhere(const Catalogue& catalogue, Belongs belongs) {
  entries_.clear();
  for (const VirusEntry& entry : catalogue.Entries())
    if (belongs(entry)) entries_.push_back(&entry);
}

void Selection::SelectExamples(const Catalogue& catalogue, std::span<const std::string> arguments) {
  const std::size_t used = std::min(arguments.size(), kArgumentSlots);
  for (std::size_t k = 0; k < used; ++k) {
    const std::string& argument = arguments[k];
    if (argument.find('/') != std::string::npos) continue;
    // The slot follows the argument's position, skipped switches included: after a leading switch,
    // a code given second goes to index 5 + 1 = 6.
    exampleCodes_[kFixedExamples + k] = argument.substr(0, kCodeMax);
  }
  SelectWhere(catalogue, [this](const VirusEntry& entry) {
    return std::find(exampleCodes_.begin(), exampleCodes_.end(), entry.scanCode) != exampleCodes_.end();
  });
}

void Selection::SelectByFeature(const Catalogue& catalogue, VirusFeature feature) {
  if (feature == kAnyBootFeature) {
    SelectWhere(catalogue, [](const VirusEntry& entry) { return entry.IsBootVirus(); });
    return;
  }
  SelectWhere(catalogue, [feature](const VirusEntry& entry) { return entry.Has(feature); });
}

void Selection::SelectAll(const Catalogue& catalogue) {
  SelectWhere(catalogue, [](const VirusEntry&) { return true; });
}

}  // namespace quorix::virus
