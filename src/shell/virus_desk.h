#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "virus/catalogue.h"
#include "virus/catalogue_reader.h"
#include "virus/feature_dialog.h"
#include "virus/selection.h"

namespace quorix {
class Lab;
}
namespace quorix::fsys {
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::shell {

// Where the menus and the desktop reach the laboratory's viruses: the
// catalogue, the Virus menu's selection and dialogue rows, the choice of the
// current virus and the planting. Everything the shell asks of the viruses
// goes through here, so that this one class changes when the lab takes
// them over.
class VirusDesk {
 public:
  explicit VirusDesk(Lab& lab) : lab_(lab) {}

  // LoadCatalogue with the virus list among the lab's data files, then the
  // feature dialogue of the user-defined virus; the failure start-up shows.
  std::optional<virus::CatalogueFailure> Load();

  // None until loaded.
  const virus::Catalogue* Catalogue() const { return catalogue_ ? &*catalogue_ : nullptr; }
  // CatalogueSize: what the About box counts; 0 before loading.
  std::size_t CatalogueSize() const { return catalogue_ ? catalogue_->Size() : 0; }
  virus::Selection& Selection() { return selection_; }
  virus::FeatureDialogItems& FeatureDialog() { return featureDialog_; }
  // UserVirus, whose features the dialogue sets; none before loading.
  virus::VirusEntry* UserVirus() { return catalogue_ ? &catalogue_->UserVirus() : nullptr; }

  const virus::VirusEntry* CurrentVirus() const { return catalogue_ ? catalogue_->CurrentVirus() : nullptr; }
  // ChooseVirus: an empty or unknown name keeps the current virus; a
  // different one becomes current. True when the current virus changed.
  bool ChooseVirus(std::string_view chosen);
  // PlantVirus of the current virus on a floppy (its number 1 to 5): into
  // the file, or into the boot sector for none.
  void PlantOnDisk(fsys::SimDisk& disk, int number, const std::shared_ptr<fsys::SimFile>& target);

 private:
  [[maybe_unused]] Lab& lab_;
  std::optional<virus::Catalogue> catalogue_;
  virus::Selection selection_;
  virus::FeatureDialogItems featureDialog_;
};

}  // namespace quorix::shell
