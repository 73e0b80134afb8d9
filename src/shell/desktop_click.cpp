// The desktop under the mouse: inserting, ejecting and write-protecting the
// floppies, and dropping the virus picture on one.
#include <algorithm>
#include <string>
#include <vector>

#include "dos/preset.h"
#include "fsys/file_system.h"
#include "fsys/program_files.h"
#include "gui/message_box.h"
#include "gui/selection_list.h"
#include "lab/console_area.h"
#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/shell.h"
#include "shell/virus_desk.h"

namespace quorix::shell {
namespace {

constexpr int kBoxText = 1;
constexpr int kBoxBack = 2;
constexpr std::string_view kBootSectorLine = "Boot sector";
constexpr std::string_view kUpLine = "..             (DIR)";
constexpr std::string_view kDirMark = "(DIR)";

// Gives the mouse the whole screen again when it ends.
class MouseLimits {
 public:
  MouseLimits(Lab& lab, int minX, int maxX, int minY, int maxY) : lab_(lab) {
    lab_.mouse.SetMouseRangeX(minX, maxX);
    lab_.mouse.SetMouseRangeY(minY, maxY);
  }
  ~MouseLimits() { lab_.mouse.SetMouseLimits(lab_.graphics.MaxX(), lab_.graphics.MaxY()); }
  MouseLimits(const MouseLimits&) = delete;
  MouseLimits& operator=(const MouseLimits&) = delete;

 private:
  Lab& lab_;
};

std::string WithoutTrailing(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

void Desktop::Box(std::string_view line1, std::string_view line2, std::string_view line3) {
  int x = lab_.mouse.LastX();
  int y = lab_.mouse.LastY();
  gui::MessageBox(lab_.toolkit, x, y, kBoxText, kBoxBack, line1, line2, line3);
}

void Desktop::DesktopClick() {
  if (PointerOnVirusPicture()) {
    VirusPictureClick();
  } else if (const int number = FloppyUnderPointer(); number != 0) {
    FloppyClick(number);
  }
  // Then the Help and Info windows: their page buttons and close boxes.
  shell_.help().ServeButtons();
  shell_.info().ServeButtons();
}

void Desktop::VirusPictureClick() {
  auto& picture = *virusPicture_;
  const auto home = [&] {
    if (picture.X() != kVirusHome.x || picture.Y() != kVirusHome.y)
      picture.MoveCentre(kVirusHome.x, kVirusHome.y);
  };
  VirusDesk& viruses = shell_.viruses();
  if (viruses.CurrentVirus() == nullptr) {
    Box("Please select ", "a virus first", "using the menu");
    home();
    return;
  }
  {
    const int w = picture.W();
    const int h = picture.H();
    const int maxX = std::max(floppies_[0]->X(), floppies_[1]->X()) + w / 2 + 1;
    const int maxY = std::max(floppies_[3]->Y(), floppies_[4]->Y()) + 10;
    MouseLimits limits(lab_, 435 + w + 1, maxX, 12 + h / 2, maxY);
    picture.Drag(1);
  }
  const int number = FloppyUnderPointer();
  if (number == 0) {
    home();
    return;
  }
  fsys::SimDisk* disk = lab_.fs().Floppy(number);
  if (disk == nullptr) {
    home();
    return;
  }
  if (disk->WriteProtected()) {
    Box("This disk is write protected", "Please remove the write protection first",
        "(Click into upper right corner of disk)");
    home();
    return;
  }
  home();
  const auto& icon = *floppies_[static_cast<std::size_t>(number - 1)];
  shell_.selectionList().SetPosition(icon.X() - 20, icon.Y() + 20);
  if (auto target = ChooseTarget(*disk)) viruses.PlantOnDisk(*disk, target);
  if (disk->DiskInfected() && shell_.session.redColoring) lab_.graphics.SetPalette(3 + number, 4);
}

void Desktop::FloppyClick(int number) {
  auto& icon = *floppies_[static_cast<std::size_t>(number - 1)];
  fsys::SimDisk* disk = lab_.fs().Floppy(number);
  if (disk == nullptr) return;
  if (icon.HitTest(gui::HitArea::CornerOnly)) {
    disk->ToggleWriteProtection();
    lab_.notify().Changed(Notice::Disk(*disk));
    return;
  }
  const gui::Point home = FloppyHome(number);
  {
    MouseLimits limits(lab_, lab::ConsoleArea(lab_.graphics).x2 + 21, 618, 28, 332);
    dragged_ = number;
    icon.Drag(1);
    if (computerBox_.MouseOnHotRect(lab_.mouse)) {
      if (inserted_ != 0 && inserted_ != number) {
        icon.MoveCentre(home.x, home.y);
        dragged_ = 0;
        Box("", "Please remove the inserted disk first", "");
      } else {
        icon.MoveCentre(kInsertedPlace.x, kInsertedPlace.y);
        inserted_ = number;
        dos::InsertFloppy(lab_.fs(), *disk);
      }
    } else {
      icon.MoveCentre(home.x, home.y);
      if (inserted_ == number) {
        inserted_ = 0;
        dos::EjectFloppy(lab_.fs(), *disk);
      }
    }
    dragged_ = 0;
  }
  lab_.notify().Changed(Notice::Infection());
}

std::shared_ptr<fsys::SimFile> Desktop::ChooseTarget(fsys::SimDisk& disk) {
  VirusDesk& viruses = shell_.viruses();
  const virus::VirusEntry* current = viruses.CurrentVirus();
  if (current == nullptr) return nullptr;
  const std::shared_ptr<fsys::SimDir> start = disk.CurrentDirOf();
  std::shared_ptr<fsys::SimDir> dir = start;
  const bool bootVirus = current->IsBootVirus();
  const bool fileVirus = current->IsProgramVirus();

  if (!fileVirus || (dir->subdirs.RingIsEmpty() && dir->files.RingIsEmpty())) {
    if (bootVirus) {
      Box("", "Boot sector infected", "");
      viruses.PlantOnDisk(disk, nullptr);
    } else {
      Box("", "no infectable files found", "");
    }
    return nullptr;
  }
  while (true) {
    std::vector<std::string> choices;
    if (bootVirus) choices.emplace_back(kBootSectorLine);
    if (dir != start) choices.emplace_back(kUpLine);
    for (const auto& sub : dir->subdirs) {
      std::string line = sub->name;
      line.resize(fsys::SimDir::kNameMax, ' ');
      choices.push_back(line + "       " + std::string(kDirMark));
    }
    for (const auto& file : dir->files) {
      if (fsys::IsExecutable(file->name)) choices.push_back(fsys::FullName(file->name));
    }
    const std::string picked =
        WithoutTrailing(shell_.selectionList().PickFromSelection(choices, choices.size()));
    if (picked.empty()) return nullptr;
    if (picked == kBootSectorLine) {
      viruses.PlantOnDisk(disk, nullptr);
      return nullptr;
    }
    if (picked.ends_with(kDirMark)) {
      const std::string name = WithoutTrailing(picked.substr(0, fsys::SimDir::kNameMax));
      if (name == "..") {
        if (dir != start) {
          if (auto parent = dir->Parent()) dir = parent;
        }
      } else if (auto sub = lab_.fs().FindSubdir(name, *dir)) {
        dir = sub;
      }
      continue;
    }
    if (auto file = lab_.fs().FindFile(fsys::ParseName(picked), *dir)) return file;
  }
}

}  // namespace quorix::shell
