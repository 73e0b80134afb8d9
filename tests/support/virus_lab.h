#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "lab/lab.h"
#include "virus/catalogue.h"
#include "virus/engine.h"
#include "virus/virus_entry.h"

namespace quorix::testing {

// A virus of the test's own making.
inline virus::VirusEntry TestVirus(std::string name, std::initializer_list<virus::VirusFeature> features,
                                   std::int16_t sizeIncrease,
                                   std::initializer_list<virus::VirusDamage> damages = {}) {
  virus::VirusEntry entry;
  entry.name = std::move(name);
  entry.scanCode = entry.name.substr(0, virus::VirusEntry::kScanCodeMax);
  entry.sizeIncrease = sizeIncrease;
  for (const auto feature : features) entry.Set(feature, true);
  for (const auto damage : damages) entry.Set(damage, true);
  return entry;
}

// The lab's catalogue holds only this virus (and "UVO"), chosen as the
// current virus; the entry as the catalogue keeps it.
inline const virus::VirusEntry& UseVirus(Lab& lab, virus::VirusEntry entry) {
  lab.catalogue() = virus::Catalogue({std::move(entry)});
  const virus::VirusEntry& kept = lab.catalogue().Entries().front();
  lab.catalogue().SetCurrentVirus(&kept);
  return kept;
}

// The shipped list's entry of this name (the list fills names with blanks
// to 22 characters), the list loaded first when it is not yet.
inline const virus::VirusEntry* ShippedVirus(Lab& lab, std::string_view name) {
  if (lab.catalogue().Size() == 1 && lab.LoadCatalogue()) return nullptr;
  std::string padded(name);
  if (padded.size() < virus::VirusEntry::kNameMax) padded.resize(virus::VirusEntry::kNameMax, ' ');
  return lab.catalogue().FindVirus(padded);
}

// A virus that stays resident, planted without a file: the stand-in for an
// infected program that ran.
inline void PlantResidentVirus(Lab& lab) {
  const auto& virus = UseVirus(lab, TestVirus("Resident test virus", {virus::VirusFeature::Resident}, 500));
  lab.virus().PlantVirus(virus, *lab.fs().hardDisk, nullptr);
  lab.virus().GoResident();
}

}  // namespace quorix::testing
