/*
 * Runs a choice from the Virus menu through to the new current virus. An item either fills the
 * desk's selection from the catalogue, whose names are then listed, or opens the feature dialogue.
 * Both ways end in a name, which the desk turns into the current virus, and the desktop's label
 * follows from that.
 */
#include "shell/virus_commands.h"

#include <string>
#include <string_view>
#include <vector>

#include "gui/menu_bar.h"
#include "gui/mouse.h"
#include "gui/selection_list.h"
#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/menu_table.h"
#include "shell/shell.h"
#include "shell/virus_desk.h"

namespace quorix::shell {
namespace {

// The Virus menu's selecting items, by their number.
void BuildSelection(Shell& shell, int item) {
  VirusDesk& viruses = shell.viruses();
  const virus::Catalogue* catalogue = viruses.Catalogue();
  if (catalogue == nullptr) return;
  virus::Selection& selection = viruses.Selection();
  using F = virus::VirusFeature;
  // Items 2 to 9 in menu order, so the index is item - 2: item 5 gives CommandComInfector, and
  // item 6 gives the boot feature set. A new feature item needs its entry here and a wider range
  // below.
  static constexpr F kByItem[] = {
      F::ComInfector,         F::ExeInfector, F::OverlayInfector, F::CommandComInfector,
      virus::kAnyBootFeature, F::Resident,    F::Stealth,         F::Encrypting};
  if (item == 1) {
    selection.SelectExamples(*catalogue, shell.lab.arguments);
  } else if (item >= 2 && item <= 9) {
    selection.SelectByFeature(*catalogue, kByItem[item - 2]);
  } else {
    selection.SelectAll(*catalogue);
  }
}

}  // namespace

void ChooseFromVirusMenu(Shell& shell, int item) {
  if (item < 1 || item > menu::kUnknownVirus) return;
  VirusDesk& viruses = shell.viruses();
  gui::SelectionList& list = shell.selectionList();
  const gui::ViewRect pullDown = shell.menuBar().DropRect(menu::kVirus);
  list.SetPosition(pullDown.x1, pullDown.y1);
  shell.lab.mouse.SetMouseCursor(gui::ArrowCursor);

  std::string chosen;
  if (item == menu::kUnknownVirus) {
    virus::FeatureDialogItems& dialog = viruses.FeatureDialog();
    virus::VirusEntry* user = viruses.UserVirus();
    // Any other answer leaves `chosen` empty, and ChooseVirus then keeps the current virus.
    if (list.PickLine(dialog.rows, dialog.rows.size()) == "Ok" && user != nullptr) {
      virus::ApplyFeatureDialog(dialog, *user);
      chosen = user->name;
    }
  } else {
    BuildSelection(shell, item);
    std::vector<std::string> names;
    for (const virus::VirusEntry* entry : viruses.Selection().Entries()) names.push_back(entry->name);
    chosen = list.PickFromSelection(names, names.size());
  }
  viruses.ChooseVirus(chosen);
  // Asked again rather than taken from `chosen`, which may be empty while a virus is still
  // current.
  const virus::VirusEntry* current = viruses.CurrentVirus();
  shell.desktop().SetVirusLabel(current != nullptr ? std::string_view(current->scanCode)
                                                   : std::string_view());
}

}  // namespace quorix::shell
