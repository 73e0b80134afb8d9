// The desktop under the mouse: inserting, ejecting and write-protecting the
// floppies, and dropping the virus picture on one.
#include <algorithm>
#include <string>
#include <vector>

#include "dos/preset.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "fsys/program_files.h"
#include "gui/message_box.h"
#include "gui/selection_list.h"
#include "lab/console_area.h"
#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/virus_desk.h"

namespace quorix::shell {
namespace {

// One line of the list that a virus dropped on a floppy offers: the boot
// sector, the way back up, a directory to open or a program to infect. The
// list gives back the text of the line picked; the line itself says what it
// stands for.
struct TargetLine {
  enum class Kind { BootSector, Up, Directory, Program };
  Kind kind;
  std::string text;
  std::shared_ptr<fsys::SimDir> directory;
  std::shared_ptr<fsys::SimFile> program;
};

// "NAME" as "NAME           (DIR)": the name in its 8 columns, then the mark.
std::string DirectoryText(std::string_view name) {
  std::string text(name);
  text.resize(fsys::SimDir::kNameMax, ' ');
  return text + "       (DIR)";
}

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

// The lines for `dir`: the boot sector first for a virus that infects it,
// the way up unless the list began here, the directories, the programs.
std::vector<TargetLine> TargetLines(const fsys::SimDir& dir, bool listBeganHere, bool bootVirus) {
  using Kind = TargetLine::Kind;
  std::vector<TargetLine> lines;
  if (bootVirus) lines.push_back({Kind::BootSector, "Boot sector", nullptr, nullptr});
  if (!listBeganHere) lines.push_back({Kind::Up, DirectoryText(".."), nullptr, nullptr});
  for (const auto& sub : dir.subdirs)
    lines.push_back({Kind::Directory, DirectoryText(sub->name), sub, nullptr});
  for (const auto& file : dir.files) {
    if (fsys::IsExecutable(file->name))
      lines.push_back({Kind::Program, fsys::FullName(file->name), nullptr, file});
  }
  return lines;
}

}  // namespace

void Desktop::Box(std::string_view line1, std::string_view line2, std::string_view line3) {
  int x = lab_.mouse.LastX();
  int y = lab_.mouse.LastY();
  gui::MessageBox(lab_.toolkit, x, y, layout::kBoxText, layout::kBoxBack, line1, line2, line3);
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
    const gui::Point place = layout::kVirusHome;
    if (picture.X() != place.x || picture.Y() != place.y) picture.MoveCentre(place.x, place.y);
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
    MouseLimits limits(lab_, layout::kVirusDragLeft + w + 1, maxX, layout::kMenuBarBottom + 1 + h / 2, maxY);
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
    Box(fsys::message::kThisDiskWriteProtected, "Please remove the write protection first",
        "(Click into upper right corner of disk)");
    home();
    return;
  }
  home();
  const auto& icon = *floppies_[static_cast<std::size_t>(number - 1)];
  shell_.selectionList().SetPosition(icon.X() - 20, icon.Y() + 20);
  if (auto target = ChooseTarget(*disk)) viruses.PlantOnDisk(*disk, target);
  // A new infection shows at once, not only at the next prompt.
  if (const int body = FloppyBodyColour(*disk); body == layout::kEgaRed)
    SetPaletteEntry(layout::FloppyBodyEntry(number), body);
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
  const gui::Point home = layout::FloppyHome(number);
  {
    MouseLimits limits(lab_, lab::ConsoleArea(lab_.graphics).x2 + layout::kFloppyDragPastConsole,
                       layout::kFloppyDragRight, layout::kFloppyDragTop, layout::kFloppyDragBottom);
    dragged_ = number;
    icon.Drag(1);
    if (layout::kComputerBox.MouseOnHotRect(lab_.mouse)) {
      if (inserted_ != 0 && inserted_ != number) {
        icon.MoveCentre(home.x, home.y);
        dragged_ = 0;
        Box("", "Please remove the inserted disk first", "");
      } else {
        icon.MoveCentre(layout::kInsertedPlace.x, layout::kInsertedPlace.y);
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
    const std::vector<TargetLine> lines = TargetLines(*dir, dir == start, bootVirus);
    std::vector<std::string> texts;
    for (const TargetLine& line : lines) texts.push_back(line.text);
    const std::string picked = shell_.selectionList().PickFromSelection(texts, texts.size());
    const auto chosen = std::find(texts.begin(), texts.end(), picked);
    if (picked.empty() || chosen == texts.end()) return nullptr;
    const TargetLine& line = lines[static_cast<std::size_t>(chosen - texts.begin())];
    switch (line.kind) {
      case TargetLine::Kind::BootSector:
        viruses.PlantOnDisk(disk, nullptr);
        return nullptr;
      case TargetLine::Kind::Up:
        if (auto parent = dir->Parent()) dir = parent;
        break;
      case TargetLine::Kind::Directory:
        dir = line.directory;
        break;
      case TargetLine::Kind::Program:
        return line.program;
    }
  }
}

}  // namespace quorix::shell
