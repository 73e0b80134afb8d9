/*
 * Passes the shell's virus requests on to the lab's catalogue, selection, dialogue and engine
 * desk. It keeps no state besides the lab reference, so callers see the lab's own objects.
 */
#include "shell/virus_desk.h"

#include "lab/lab.h"
#include "virus/desk.h"

namespace quorix::shell {

const virus::Catalogue* VirusDesk::Catalogue() const { return &lab_.catalogue(); }
std::size_t VirusDesk::CatalogueSize() const { return lab_.catalogue().Size(); }
virus::Selection& VirusDesk::Selection() { return lab_.selection(); }
virus::FeatureDialogItems& VirusDesk::FeatureDialog() { return lab_.featureDialog(); }
virus::VirusEntry* VirusDesk::UserVirus() { return &lab_.catalogue().UserVirus(); }
const virus::VirusEntry* VirusDesk::CurrentVirus() const { return lab_.catalogue().CurrentVirus(); }

bool VirusDesk::ChooseVirus(std::string_view chosen) {
  const virus::VirusEntry* before = CurrentVirus();
  // Compares entries by address, so a user-defined virus edited in place is no change.
  return lab_.virusDesk().ChooseVirus(chosen) != before;
}

void VirusDesk::PlantOnDisk(fsys::SimDisk& disk, const std::shared_ptr<fsys::SimFile>& target) {
  // Without a current virus nothing is planted.
  if (const virus::VirusEntry* current = CurrentVirus())
    lab_.virusDesk().PlantVirus(*current, disk, target.get());
}

}  // namespace quorix::shell
