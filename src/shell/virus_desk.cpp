#include "shell/virus_desk.h"

#include <variant>

#include "lab/lab.h"

namespace quorix::shell {

std::optional<virus::CatalogueFailure> VirusDesk::Load() {
  virus::CatalogueResult result = virus::LoadCatalogue(lab_.dataFiles());
  if (const auto* failure = std::get_if<virus::CatalogueFailure>(&result)) return *failure;
  catalogue_.emplace(std::move(std::get<virus::Catalogue>(result)));
  featureDialog_ = virus::BuildFeatureDialog(catalogue_->UserVirus());
  return std::nullopt;
}

bool VirusDesk::ChooseVirus(std::string_view chosen) {
  if (!catalogue_ || chosen.empty()) return false;
  const virus::VirusEntry* entry = catalogue_->FindVirus(chosen);
  if (entry == nullptr || entry == catalogue_->CurrentVirus()) return false;
  // The engine's part of a change of virus (the old one out of memory and
  // off every disk) comes with the engine.
  catalogue_->SetCurrentVirus(entry);
  return true;
}

void VirusDesk::PlantOnDisk(fsys::SimDisk&, int, const std::shared_ptr<fsys::SimFile>&) {
  // Planting is the engine's PlantVirus; until it is there a dropped virus
  // infects nothing.
}

}  // namespace quorix::shell
