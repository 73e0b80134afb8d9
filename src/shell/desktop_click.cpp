// The desktop under the mouse: inserting, ejecting and write-protecting the
// floppies, and dropping the virus picture on one.
#include <algorithm>
#include <memory>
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
  // The kind decides which pointer is set: directory for Directory, program for Program, neither
  // for BootSector and Up.
  enum class Kind { BootSector, Up, Directory, Program };
  Kind kind;
  std::string text;
  std::shared_ptr<fsys::SimDir> directory;
  std::shared_ptr<fsys::SimFile> program;
};

// "NAME" as "NAME           (DIR)": the name in its 8 columns, then the mark.
std::string DirectoryText(std::string_view name) {
  std::string text(name);
  // Keeps the mark in one column: "GAMES" gets 3 blanks and ".." gets 6. A name longer than
  // kNameMax would be cut.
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
  // This sets the whole screen, not the range found at the start, so an inner MouseLimits would
  // also end the limits of an outer one.
  ~MouseLimits() { lab_.mouse.SetMouseLimits(lab_.graphics.MaxX(), lab_.graphics.MaxY()); }
  // A copy's destructor would lift the limits while the first object still needs them.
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
  // Without this line in the starting directory the user can go down and come back, but not climb
  // above the place where the list began.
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
  // Takes the position of the last mouse reading; it does not read the mouse afresh.
  Box({lab_.mouse.LastX(), lab_.mouse.LastY()}, line1, line2, line3);
}

void Desktop::Box(gui::Point at, std::string_view line1, std::string_view line2, std::string_view line3) {
  gui::MessageBox(lab_.toolkit, at.x, at.y, layout::kBoxText, layout::kBoxBack, line1, line2, line3);
}

gui::ViewRect Desktop::ProtectionCorner(int number) const {
  // The corner is worked out from where the icon stands now, so it goes along with a floppy that
  // is in the drive.
  const gui::LabelledSprite* icon = Floppy(number);
  if (icon == nullptr) return {};
  // The drawn corner is the 6 x 6 pixels at the icon's upper right; the
  // target reaches 10 pixels past its right edge and 3 into the 7-pixel gap
  // above, and 11 x 12 pixels into the floppy.
  const int right = icon->X() + icon->W() / 2 + 10;
  const int top = icon->Y() - icon->H() / 2 - 3;
  // Both edges belong to the rectangle, hence the + 1 and - 1.
  return {right - gui::kMinTargetWidth + 1, top, right, top + gui::kMinTargetHeight - 1};
}

int Desktop::CornerUnderPointer() {
  // Read once before the loop, so that all five corners are tested against the same position.
  lab_.mouse.ReadMouse();
  for (int number = kFloppies; number >= 1; --number) {
    if (ProtectionCorner(number).Contains(lab_.mouse.LastX(), lab_.mouse.LastY())) return number;
  }
  return 0;
}

// The first match wins, and the order matters: a protection corner reaches into its floppy, so
// testing the floppy first would start a drag where the user meant to switch the protection.
void Desktop::DesktopClick() {
  if (PointerOnVirusPicture()) {
    VirusPictureClick();
  } else if (const int corner = CornerUnderPointer(); corner != 0) {
    ToggleWriteProtection(corner);
  } else if (const int number = FloppyUnderPointer(); number != 0) {
    FloppyClick(number);
  }
  // Then the Help and Info windows: their page buttons and close boxes.
  shell_.help().ServeButtons();
  shell_.info().ServeButtons();
}

void Desktop::VirusPictureClick() {
  auto& picture = *virusPicture_;
  if (shell_.viruses().CurrentVirus() == nullptr) {
    Box("Please select ", "a virus first", "using the menu");
    return;
  }
  {
    // The block ends the mouse limits before PlantOn opens a box or the selection list, which may
    // lie outside the drag range.
    const int w = picture.W();
    const int h = picture.H();
    // The range follows the floppies' present places. BuildIcons creates the picture and all
    // floppies together, so a picture that can be clicked means that these pointers are set.
    const int maxX = std::max(floppies_[0]->X(), floppies_[1]->X()) + w / 2 + 1;
    const int maxY = std::max(floppies_[3]->Y(), floppies_[4]->Y()) + 10;
    MouseLimits limits(lab_, layout::kVirusDragLeft + w + 1, maxX, layout::kMenuBarBottom + 1 + h / 2, maxY);
    // A real drag goes straight on to the drop below. A mere click leads to Carry, and when that
    // returns false nothing is planted.
    if (picture.Drag(1) == gui::DragEnd::Clicked) {
      lab_.toolkit.Describe("The virus is held: click a floppy to plant it there; Esc lets go");
      if (!picture.Carry(1)) {
        lab_.toolkit.Describe("The virus is let go");
        return;
      }
    }
  }
  // The floppy and the position are taken at the moment of the drop, before the picture goes home,
  // so a box opens where the virus was let go even if the mouse moves on.
  const int number = FloppyUnderPointer();
  const gui::Point at{lab_.mouse.LastX(), lab_.mouse.LastY()};
  picture.MoveCentre(layout::kVirusHome.x, layout::kVirusHome.y);
  if (number != 0) PlantOn(number, at);
}

void Desktop::PlantVirus(int number) {
  // Has to come before Icon, which does not test for null. The floppy's centre then stands in for
  // the pointer as the place of the boxes.
  if (Floppy(number) == nullptr) return;
  const gui::Point at{Icon(number).X(), Icon(number).Y()};
  if (shell_.viruses().CurrentVirus() == nullptr) {
    Box(at, "Please select ", "a virus first", "using the menu");
    return;
  }
  PlantOn(number, at);
}

void Desktop::PlantOn(int number, gui::Point at) {
  fsys::SimDisk* disk = lab_.fs().Floppy(number);
  if (disk == nullptr) return;
  // Tested before the choice, so the user is not asked for a target on a disk that refuses the
  // virus.
  if (disk->WriteProtected()) {
    Box(at, fsys::message::kThisDiskWriteProtected, "Please remove the write protection first",
        "(Click into upper right corner of disk)");
    return;
  }
  const auto& icon = Icon(number);
  // ChooseTarget uses the shell's list without placing it, so the position has to be set first.
  shell_.selectionList().SetPosition(icon.X() - 20, icon.Y() + 20);
  // A null target means either that nothing was chosen or that ChooseTarget has planted the boot
  // sector itself. Neither needs planting here, but the second does need the colour check that
  // follows.
  if (auto target = ChooseTarget(*disk)) shell_.viruses().PlantOnDisk(*disk, target);
  // A new infection shows at once, not only at the next prompt.
  if (const int body = FloppyBodyColour(*disk); body == layout::kEgaRed)
    SetPaletteEntry(layout::FloppyBodyEntry(number), body);
}

void Desktop::ToggleWriteProtection(int number) {
  fsys::SimDisk* disk = lab_.fs().Floppy(number);
  if (disk == nullptr || Floppy(number) == nullptr) return;
  disk->ToggleWriteProtection();
  lab_.toolkit.Describe("Floppy " + std::to_string(number) +
                        (disk->WriteProtected() ? " write protected" : " no longer write protected"));
  // Sent after the switch, so that whoever answers reads the new state. The notch is recoloured in
  // UpdateDesktopColours, not here.
  lab_.notify().Changed(Notice::Disk(*disk));
}

void Desktop::FloppyClick(int number) {
  auto& icon = Icon(number);
  if (lab_.fs().Floppy(number) == nullptr) return;
  MouseLimits limits(lab_, lab::ConsoleArea(lab_.graphics).x2 + layout::kFloppyDragPastConsole,
                     layout::kFloppyDragRight, layout::kFloppyDragTop, layout::kFloppyDragBottom);
  // Set before Drag, so that a colour update during the drag leaves this icon's label alone. Each
  // way out clears it: letting go just below, or DropFloppy.
  dragged_ = number;
  if (icon.Drag(1) == gui::DragEnd::Clicked) {
    lab_.toolkit.Describe(
        "Floppy " + std::to_string(number) +
        " is held: click the computer to put it into drive A:, anywhere else to put it back; "
        "Esc lets go");
    if (!icon.Carry(1)) {
      dragged_ = 0;
      lab_.toolkit.Describe("Floppy " + std::to_string(number) + " is let go");
      return;
    }
  }
  DropFloppy(number, layout::kComputerBox.MouseOnHotRect(lab_.mouse));
}

// Mouse and keys both end here. The icon and the disk have to exist, since both are dereferenced
// untested; the callers check that.
void Desktop::DropFloppy(int number, bool onComputer) {
  auto& icon = Icon(number);
  fsys::SimDisk& disk = *lab_.fs().Floppy(number);
  const gui::Point home = layout::FloppyHome(number);
  const std::string name = "Floppy " + std::to_string(number);
  // With floppy 2 in the drive and 4 dropped on the computer, 4 goes home, the box appears and
  // inserted_ stays 2.
  if (onComputer && inserted_ != 0 && inserted_ != number) {
    icon.MoveCentre(home.x, home.y);
    dragged_ = 0;
    Box("", "Please remove the inserted disk first", "");
  } else if (onComputer) {
    icon.MoveCentre(layout::kInsertedPlace.x, layout::kInsertedPlace.y);
    // A floppy lifted from the drive and dropped back on the computer is not announced again,
    // though dos::InsertFloppy still runs.
    if (inserted_ != number) lab_.toolkit.Describe(name + " is in drive A:");
    inserted_ = number;
    dos::InsertFloppy(lab_.fs(), disk);
  } else {
    icon.MoveCentre(home.x, home.y);
    // A floppy that was not in the drive just returns home; nothing is ejected.
    if (inserted_ == number) {
      inserted_ = 0;
      dos::EjectFloppy(lab_.fs(), disk);
      lab_.toolkit.Describe(name + " is out of drive A:");
    }
  }
  dragged_ = 0;
  // Comes last, when inserted_ and dragged_ are settled: the notch colour depends on the one and
  // the label on the other.
  lab_.notify().Changed(Notice::Infection());
}

void Desktop::InsertFloppy(int number) {
  if (Floppy(number) == nullptr || lab_.fs().Floppy(number) == nullptr) return;
  if (inserted_ == number) {
    lab_.toolkit.Describe("Floppy " + std::to_string(number) + " is in drive A: already");
    return;
  }
  // Refused here rather than in DropFloppy, so that the box opens at the drive; there it would
  // open at the pointer, which a key press has nothing to do with.
  if (inserted_ != 0) {
    Box({layout::kInsertedPlace.x, layout::kInsertedPlace.y}, "", "Please remove the inserted disk first",
        "");
    return;
  }
  DropFloppy(number, true);
}

void Desktop::EjectFloppy() {
  if (inserted_ == 0) {
    lab_.toolkit.Describe("Drive A: is empty");
    return;
  }
  // With onComputer false and the number equal to inserted_, DropFloppy takes its eject branch.
  DropFloppy(inserted_, false);
}

std::shared_ptr<fsys::SimFile> Desktop::ChooseTarget(fsys::SimDisk& disk) {
  VirusDesk& viruses = shell_.viruses();
  const virus::VirusEntry* current = viruses.CurrentVirus();
  if (current == nullptr) return nullptr;
  const std::shared_ptr<fsys::SimDir> start = disk.CurrentDirOf();
  std::shared_ptr<fsys::SimDir> dir = start;
  const bool bootVirus = current->IsBootVirus();
  const bool fileVirus = current->IsProgramVirus();

  // No list is offered to a virus that infects no programs, nor in a directory without files and
  // subdirectories. A virus that infects both kinds then goes straight to the boot sector; one
  // that infects programs only gets the message.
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
    // Built anew in each round, since dir may have changed. dir shares ownership of its directory,
    // so it outlives the lines it was picked from.
    const std::vector<TargetLine> lines = TargetLines(*dir, dir == start, bootVirus);
    std::vector<std::string> texts;
    for (const TargetLine& line : lines) texts.push_back(line.text);
    const std::string picked = shell_.selectionList().PickFromSelection(texts, texts.size());
    // texts and lines have the same order, so the place of the picked text is also the index of
    // its line. An empty pick ends the choice with nothing planted.
    const auto chosen = std::find(texts.begin(), texts.end(), picked);
    if (picked.empty() || chosen == texts.end()) return nullptr;
    const TargetLine& line = lines[static_cast<std::size_t>(chosen - texts.begin())];
    switch (line.kind) {
      case TargetLine::Kind::BootSector:
        // Planted here, so null goes back and PlantOn does not plant a second time.
        viruses.PlantOnDisk(disk, nullptr);
        return nullptr;
      case TargetLine::Kind::Up:
        // Without a parent dir stays as it is and the same list appears again.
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
