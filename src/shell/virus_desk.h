#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "virus/catalogue.h"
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

// Where the menus and the desktop reach the laboratory's viruses: the lab's
// catalogue, the Virus menu's selection and dialogue rows, and the engine's
// desk, which chooses the current virus and plants it. The layer check lets
// no file of the shell include the engine itself or its DOS face.
class VirusDesk {
 public:
  explicit VirusDesk(Lab& lab) : lab_(lab) {}

  const virus::Catalogue* Catalogue() const;
  // How many viruses the About box counts.
  std::size_t CatalogueSize() const;
  virus::Selection& Selection();
  virus::FeatureDialogItems& FeatureDialog();
  // The user-defined virus, whose features the dialogue sets.
  virus::VirusEntry* UserVirus();

  const virus::VirusEntry* CurrentVirus() const;
  // An empty choice keeps the current virus; a different one
  // first leaves memory and every disk. True when the current virus changed.
  bool ChooseVirus(std::string_view chosen);
  // Plants the current virus on a floppy: into the file, or into the boot
  // sector for none.
  void PlantOnDisk(fsys::SimDisk& disk, const std::shared_ptr<fsys::SimFile>& target);

 private:
  Lab& lab_;
};

}  // namespace quorix::shell
