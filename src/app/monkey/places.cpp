/*
 * Takes a snapshot of where the clickable things are, so that the step generator can aim at them
 * without touching the shell. ReadPlaces asks the menu bar, desktop, selection list and text
 * windows in turn and copies their rectangles into plain boxes and points. Menus, floppies and
 * list lines count from 1 in the shell and from 0 in the arrays.
 */
#include "app/monkey/places.h"

#include "gui/labelled_sprite.h"
#include "gui/menu_bar.h"
#include "gui/paged_text_window.h"
#include "gui/selection_list.h"
#include "lab/lab.h"
#include "memory/memory.h"
#include "shell/desktop.h"
#include "shell/layout.h"
#include "shell/shell.h"

namespace quorix::monkey {
namespace {

Places::Box FromRect(const gui::ViewRect& r) { return {r.x1, r.y1, r.x2, r.y2}; }
Places::Box FromHot(const gui::HotRect& r) { return {r.x1, r.y1, r.x2, r.y2}; }

Places::Window FromWindow(const gui::PagedTextWindow& window) {
  return {window.Visible(), FromHot(window.CloseBox()), FromHot(window.UpButton()),
          FromHot(window.DownButton()), FromHot(window.ScrollTrack())};
}

}  // namespace

Places ReadPlaces(shell::Shell& shell) {
  Places places;
  gui::MenuBar& bar = shell.menuBar();
  // The arrays hold six menus. If the bar has fewer, the remaining titles stay all zero and their
  // item lists empty.
  for (int menu = 1; menu <= bar.MenuCount() && menu <= 6; ++menu) {
    const auto index = static_cast<std::size_t>(menu - 1);
    places.titles[index] = FromRect(bar.TitleRect(menu));
    for (int item = 1; item <= bar.ItemCount(menu); ++item)
      places.items[index].push_back(FromRect(bar.ItemRect(menu, item)));
  }
  const shell::Desktop& desktop = shell.desktop();
  for (int number = 1; number <= shell::Desktop::kFloppies; ++number) {
    const auto index = static_cast<std::size_t>(number - 1);
    places.floppyHomes[index] = shell::layout::FloppyHome(number);
    const gui::LabelledSprite* icon = desktop.Floppy(number);
    // A floppy without an icon gets its home as both centre and corner, so a step still has
    // somewhere to aim.
    if (icon == nullptr) {
      places.floppies[index] = places.floppyHomes[index];
      places.floppyCorners[index] = places.floppyHomes[index];
      continue;
    }
    // X and Y are the centre: an icon of 40 by 30 at (500, 100) has its corner at (518, 87).
    places.floppies[index] = {icon->X(), icon->Y()};
    // Inside the five pixels at the upper right that switch the protection.
    places.floppyCorners[index] = {icon->X() + icon->W() / 2 - 2, icon->Y() - icon->H() / 2 + 2};
  }
  if (const gui::LabelledSprite* picture = desktop.VirusPicture())
    places.virusPicture = {picture->X(), picture->Y()};
  places.insertedPlace = shell::layout::kInsertedPlace;
  places.computer = FromHot(shell::layout::kComputerBox);
  gui::SelectionList& list = shell.selectionList();
  for (int line = 1; line <= gui::SelectionList::kLines; ++line)
    places.listLines[static_cast<std::size_t>(line - 1)] = FromRect(list.LineRect(line));
  places.help = FromWindow(shell.helpWindow());
  places.info = FromWindow(shell.infoWindow());
  places.insertedFloppy = desktop.InsertedFloppy();
  // If several entries are not TSRs, the last one wins. The name is cut at its first dot, UHR.EXE
  // giving UHR, and stays whole without one.
  for (const auto& entry : shell.lab.memory().Programs()) {
    if (!entry->isTsr) places.runningProgram = entry->name.substr(0, entry->name.find('.'));
  }
  return places;
}

}  // namespace quorix::monkey
