#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/notifications.h"
#include "gui/labelled_sprite.h"
#include "gui/picture_file.h"
#include "gui/view_rect.h"

namespace quorix {
class Lab;
}
namespace quorix::fsys {
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::shell {

class Shell;

// The right half of the screen: the computer case with its floppy drive,
// hard disk and drive lights, the five floppies and the virus picture; and
// the monitor with its keyboard around the console. The user inserts,
// ejects and write-protects floppies and drops the virus on them with the
// mouse; the states show by colour, mostly through palette entries. It
// answers the simulation's notifications.
class Desktop : public Notifications {
 public:
  static constexpr int kFloppies = 5;
  static constexpr std::string_view kPictureName = "virus.pic";

  explicit Desktop(Shell& shell);
  ~Desktop() override;

  // The virus picture and the five floppies at home, drawn and labelled;
  // the failure start-up shows when the picture file is refused.
  std::optional<gui::PictureFailure> BuildIcons();
  void DrawComputer();
  void DrawMonitor();  // with the keyboard below it
  void RemoveIcons();  // each icon gives back the screen under it

  // Paints the light of drive A or C (either case) and clicks: the hard disk
  // clicks lower than the floppy, switching on longer than off.
  void DriveLight(char letter, bool on) override;
  // The hard disk, the case faces and the floppies' palette entries follow
  // infection, residency, insertion, write protection and Red Coloring.
  void UpdateDesktopColours() override;

  // A left click below the menu bar, at the pointer. A click (rather than a
  // drag) on a floppy or the virus picture holds it until the next click,
  // which drops it there.
  void DesktopClick();

  // What the mouse does, by the desktop's keys: the box that would answer a
  // drop appears by the floppy. Each says what it did in words.
  void InsertFloppy(int number);
  void EjectFloppy();
  void ToggleWriteProtection(int number);
  void PlantVirus(int number);
  // What the dropped virus infects on a floppy: a program, or none (the
  // boot sector was planted or nothing was chosen).
  std::shared_ptr<fsys::SimFile> ChooseTarget(fsys::SimDisk& disk);

  // The floppy in drive A:, 1 to 5; 0 for an empty drive.
  int InsertedFloppy() const { return inserted_; }
  // The floppy whose icon is being dragged, until the desktop has put it in
  // the drive or back home; 0 otherwise. Meanwhile the icon may stand where
  // the pointer let go of it.
  int DraggedFloppy() const { return dragged_; }
  // The icons; none before BuildIcons.
  const gui::LabelledSprite* Floppy(int number) const;
  const gui::LabelledSprite* VirusPicture() const { return virusPicture_.get(); }
  // The label of the virus picture: the current virus's scan code.
  void SetVirusLabel(std::string_view scanCode);
  // After a laboratory was opened: the icons drawn afresh (the floppies'
  // size may have changed), the floppy `inDrive` (0: none) in drive A:, the
  // virus picture labelled, the colours as the laboratory has them.
  void ShowOpenedLaboratory(int inDrive, std::string_view scanCode);

  // The floppy under the pointer (read now), the highest number first; 0 for none.
  int FloppyUnderPointer();
  bool PointerOnVirusPicture();
  // Where a click switches floppy `number`'s write protection: its upper
  // right corner, grown to a target a finger finds (gui::kMinTargetWidth x
  // kMinTargetHeight) over the edge and into the gap above, so that most of
  // the floppy still drags it.
  gui::ViewRect ProtectionCorner(int number) const;
  // The floppy whose corner is under the pointer (read now); 0 for none.
  int CornerUnderPointer();

 private:
  struct Fill {
    int colour = -1;
    gui::FillPattern pattern = gui::FillPattern::Solid;
    bool operator==(const Fill&) const = default;
  };
  void DrawCaseFaces(Fill fill);
  void DrawHardDiskSymbol(Fill fill);
  void Draw3DFaces(int x1, int y1, int x2, int y2, int dx, int dy, int lineColour, int fillColour,
                   gui::FillPattern pattern = gui::FillPattern::Solid);
  void DrawFloppyPicture(gui::Graphics& g, int x, int y, int slot) const;
  void VirusPictureClick();
  void FloppyClick(int number);
  // Floppy `number` let go on the computer case (into the drive) or elsewhere (home).
  void DropFloppy(int number, bool onComputer);
  // The virus dropped on floppy `number`; the boxes appear at `at`.
  void PlantOn(int number, gui::Point at);
  // A box at the pointer, or at `at`.
  void Box(std::string_view line1, std::string_view line2, std::string_view line3);
  void Box(gui::Point at, std::string_view line1, std::string_view line2, std::string_view line3);
  gui::LabelledSprite& Icon(int number) { return *floppies_[static_cast<std::size_t>(number - 1)]; }
  // The infection the screen showed last, as said in words: floppies 1 to
  // 5, the hard disk, a virus in memory.
  void DescribeInfections(bool red);
  // The EGA value of a floppy's body: red while it is infected and Red Coloring is on.
  int FloppyBodyColour(const fsys::SimDisk& disk) const;
  // Only a change of an entry makes the screen be shown anew.
  void SetPaletteEntry(int index, int egaValue);

  Shell& shell_;
  Lab& lab_;
  std::array<std::unique_ptr<gui::LabelledSprite>, kFloppies> floppies_;
  std::unique_ptr<gui::LabelledSprite> virusPicture_;
  int inserted_ = 0;
  int dragged_ = 0;
  Fill hardDiskFill_;  // the fills drawn last, so that nothing is drawn twice
  Fill caseFill_;
  std::array<bool, kFloppies> saidInfected_{};
  bool saidHardDiskInfected_ = false;
  bool saidInMemory_ = false;
};

}  // namespace quorix::shell
