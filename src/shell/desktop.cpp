/*
 * Draws the computer, the monitor and the icons, and recolours them when the simulation's state
 * changes. UpdateDesktopColours reads the disks, the virus observation and the session's switches;
 * it redraws the hard disk and the case only when their fill differs from the one remembered, and
 * shows a floppy's state through two palette entries. The floppies are painted in those entries,
 * so a change of entry recolours them without painting them again. BuildIcons has to run before
 * labels, hit tests and the drive's picture mean anything; until then the icon pointers are null
 * and those calls do nothing or answer no.
 */
#include "shell/desktop.h"

#include <array>
#include <string>
#include <variant>

#include "fsys/file_system.h"
#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/graphics.h"
#include "lab/console_area.h"
#include "lab/lab.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "virus/observation.h"

namespace quorix::shell {
namespace {

// Keeps the drawing state of the caller and the mouse cursor as they were,
// and draws on the whole screen in solid lines.
class DrawingScope {
 public:
  // Both members are built before the body runs, so the caller's state is already saved when
  // StartPlainDrawing replaces it.
  explicit DrawingScope(Lab& lab) : hidden_(lab.mouse), saved_(lab.graphics) {
    gui::StartPlainDrawing(lab.graphics);
  }

 private:
  // Declared in this order so that the mouse shows again only after the
  // drawing state is back.
  gui::HiddenMouse hidden_;
  gui::SavedDrawingState saved_;
};

// What an infected floppy's label adds with Infection marks on.
constexpr std::string_view kInfectedMark = " INF";

}  // namespace

Desktop::Desktop(Shell& shell) : shell_(shell), lab_(shell.lab) {}

Desktop::~Desktop() = default;

// Floppy numbers run from 1 to 5, the array from 0 to 4. Callers use the null result as the test
// that an icon exists before they call Icon, which dereferences without asking.
const gui::LabelledSprite* Desktop::Floppy(int number) const {
  if (number < 1 || number > kFloppies) return nullptr;
  return floppies_[static_cast<std::size_t>(number - 1)].get();
}

void Desktop::Draw3DFaces(int x1, int y1, int x2, int y2, int dx, int dy, int lineColour, int fillColour,
                          gui::FillPattern pattern) {
  auto& g = lab_.graphics;
  // One polygon covers the top and the right face together. With dx 15 and dy 10, as for the case,
  // the back edges lie 15 pixels to the right and 10 higher, since y grows downwards.
  const std::array<gui::Point, 7> outline{
      {{x1, y1}, {x2, y1}, {x2, y2}, {x2 + dx, y2 - dy}, {x2 + dx, y1 - dy}, {x1 + dx, y1 - dy}, {x1, y1}}};
  g.SetColor(lineColour);
  g.SetFillStyle(pattern, fillColour);
  g.FillPoly(outline);
  // The edge between the two faces lies inside the polygon, so its outline does not include it.
  g.Line(x2, y1, x2 + dx, y1 - dy);
}

// Opens no DrawingScope of its own, and neither does DrawHardDiskSymbol: the caller has to hold
// one, or the mouse cursor and the caller's colours would suffer.
void Desktop::DrawCaseFaces(Fill fill) {
  Draw3DFaces(layout::kCaseFront.x1, layout::kCaseFront.y1, layout::kCaseFront.x2, layout::kCaseFront.y2, 15,
              10, 15, fill.colour, fill.pattern);
  // Remembered so that UpdateDesktopColours can tell whether the faces need drawing at all.
  caseFill_ = fill;
}

void Desktop::DrawHardDiskSymbol(Fill fill) {
  auto& g = lab_.graphics;
  const int x = layout::kHardDiskCentre.x;
  const int top = layout::kHardDiskCentre.y;
  const int bottom = top + 12;
  // A hatch's gaps show colour 0, the desktop's blue, as every pattern does.
  g.SetFillStyle(fill.pattern, fill.colour);
  // The ellipses' outlines take the fill's colour too, so that no rim of another colour crosses
  // the body where they meet the bar.
  g.SetColor(fill.colour);
  g.FillEllipse(x, bottom, 20, 10);
  g.Bar(x - 20, top, x + 20, bottom);
  g.FillEllipse(x, top, 20, 10);
  g.SetColor(2);
  g.Ellipse(x, top, 0, 360, 20, 10);
  // Only the lower half, 180 to 360 degrees: the back of the bottom rim is hidden behind the body.
  g.Ellipse(x, bottom, 180, 360, 20, 10);
  g.Line(x - 20, top, x - 20, bottom);
  g.Line(x + 20, top, x + 20, bottom);
  hardDiskFill_ = fill;
}

void Desktop::DrawComputer() {
  DrawingScope scope(lab_);
  auto& g = lab_.graphics;
  const auto& front = layout::kCaseFront;
  g.SetFillStyle(gui::FillPattern::Solid, 2);
  g.Bar(front.x1, front.y1, front.x2, front.y2);
  // The plain fills here, 1 for the case and 3 for the hard disk, match the plain ones in
  // UpdateDesktopColours. If they differed, the next update would draw both again although nothing
  // was infected.
  DrawCaseFaces({1, gui::FillPattern::Solid});
  g.SetColor(1);
  g.Line(layout::kDriveDivider, front.y1, layout::kDriveDivider, front.y2);
  g.SetFillStyle(gui::FillPattern::Solid, 1);
  const auto& slot = layout::kFloppySlot;
  g.Bar(slot.x1, slot.y1, slot.x2, slot.y2);
  DrawHardDiskSymbol({3, gui::FillPattern::Solid});
}

void Desktop::DrawMonitor() {
  DrawingScope scope(lab_);
  auto& g = lab_.graphics;
  const auto area = lab::ConsoleArea(g);
  const int x1 = area.x1 - 5, y1 = area.y1 - 5, x2 = area.x2 + 5, y2 = area.y2 + 5;
  g.SetFillStyle(gui::FillPattern::Solid, 2);
  g.Bar(x1, y1, x2, y2);
  // The depth of 20 and 15 returns in the wheel area below as x2 + 20 and y1 - 15, so these
  // numbers have to change together.
  Draw3DFaces(x1, y1, x2, y2, 20, 15, 15, 1);
  // The wheel anywhere over the monitor turns the console's view back.
  lab_.console().SetWheelArea(gui::ViewRect{x1, y1 - 15, x2 + 20, y2});

  // The keyboard below it.
  const int cx = (x1 + x2) / 2;
  const int by = y2;
  g.SetColor(1);
  // Each row starts 2 pixels and ends 1 pixel further left than the one above, following the
  // slanted edges: row 1 runs from cx - 87 to cx + 114, row 9 from cx - 103 to cx + 106.
  for (int i = 1; i <= 9; ++i) g.Line(cx - 85 - 2 * i, by + i, cx + 115 - i, by + i);
  g.SetColor(2);
  g.Line(cx - 105, by + 10, cx + 105, by + 10);
  g.Line(cx - 105, by + 10, cx - 85, by);
  g.Line(cx + 105, by + 10, cx + 85, by);
  g.Line(cx + 105, by + 10, cx + 115, by);
}

void Desktop::DrawFloppyPicture(gui::Graphics& g, int x, int y, int slot) const {
  // These are palette indices that belong to this one floppy, not fixed colours; what they look
  // like is decided in UpdateDesktopColours.
  const int body = layout::FloppyBodyEntry(slot);
  const int notch = layout::FloppyNotchEntry(slot);
  g.SetFillStyle(gui::FillPattern::Solid, body);
  g.Bar(x - 20, y - 16, x + 20, y + 16);
  g.SetColor(1);
  g.Rectangle(x - 20, y - 16, x + 20, y + 16);
  // The hub is colour 0: the desktop shows through it.
  g.SetFillStyle(gui::FillPattern::Solid, 0);
  g.FillEllipse(x, y, 4, 4);
  g.Circle(x, y, 4);
  const bool threeInch = shell_.session.threeInchDisks;
  // The 3.5-inch window covers x + 15 to x + 18 and stays inside the edge at x + 20; the 5.25-inch
  // notch covers x + 17 to x + 20 and cuts into it.
  const int notchX = x + (threeInch ? 15 : 17);
  g.SetFillStyle(gui::FillPattern::Solid, notch);
  g.Bar(notchX, y - 14, notchX + 3, y - 11);
  if (threeInch) {
    g.SetFillStyle(gui::FillPattern::Solid, 3);
    g.Bar(x - 6, y + 7, x + 6, y + 15);
    g.SetFillStyle(gui::FillPattern::Solid, body);
    // Painted in the body's entry, so this slot turns red together with the body.
    g.Bar(x - 5, y + 8, x - 3, y + 14);
  } else {
    g.SetFillStyle(gui::FillPattern::Solid, 3);
    g.SetColor(1);
    g.FillEllipse(x, y + 11, 2, 4);
  }
}

// A returned value means failure and nullopt success, so a caller's plain test is true when
// something went wrong. The file is loaded before the old icons are removed, which leaves them
// untouched on failure.
std::optional<gui::PictureFailure> Desktop::BuildIcons() {
  gui::PictureResult picture = gui::LoadPictureFile(lab_.dataFiles(), kPictureName);
  if (const auto* failure = std::get_if<gui::PictureFailure>(&picture)) return *failure;
  RemoveIcons();
  auto& toolkit = lab_.toolkit;
  virusPicture_ = std::make_unique<gui::LabelledSprite>(toolkit, layout::kVirusHome.x, layout::kVirusHome.y,
                                                        std::get<gui::SpritePicture>(picture));
  virusPicture_->Draw();
  for (int number = 1; number <= kFloppies; ++number) {
    const gui::Point home = layout::FloppyHome(number);
    auto icon =
        std::make_unique<gui::LabelledSprite>(toolkit, home.x, home.y, layout::kFloppyW, layout::kFloppyH);
    icon->PaintPicture([&](gui::Graphics& g) { DrawFloppyPicture(g, home.x, home.y, number); });
    icon->Draw();
    icon->SetLabel(std::string(1, static_cast<char>('0' + number)), gui::LabelPlace::Top);
    floppies_[static_cast<std::size_t>(number - 1)] = std::move(icon);
  }
  // All five floppies now stand at home, whatever was in the drive before; ShowOpenedLaboratory
  // puts one back afterwards.
  inserted_ = 0;
  return std::nullopt;
}

void Desktop::RemoveIcons() {
  gui::HiddenMouse hidden(lab_.mouse);
  // The reverse of drawing, so that each puts back what it covered.
  for (auto it = floppies_.rbegin(); it != floppies_.rend(); ++it) {
    // The null tests let BuildIcons call this the first time, when there are no icons yet.
    if (*it) (*it)->Done();
    it->reset();
  }
  if (virusPicture_) virusPicture_->Done();
  virusPicture_.reset();
}

void Desktop::SetVirusLabel(std::string_view scanCode) {
  if (virusPicture_) virusPicture_->SetLabel(scanCode, gui::LabelPlace::Bottom);
}

void Desktop::ShowOpenedLaboratory(int inDrive, std::string_view scanCode) {
  // The picture file was read at start-up; should it fail now, the old icons stay.
  if (BuildIcons()) return;
  // Has to follow BuildIcons, which empties the drive, and come before UpdateDesktopColours, which
  // picks the notch colour by inserted_. Only the picture and inserted_ change here; unlike
  // DropFloppy, this does not call dos::InsertFloppy. A number outside 1 to 5 leaves the drive
  // empty.
  if (inDrive >= 1 && inDrive <= kFloppies) {
    floppies_[static_cast<std::size_t>(inDrive - 1)]->MoveCentre(layout::kInsertedPlace.x,
                                                                 layout::kInsertedPlace.y);
    inserted_ = inDrive;
  }
  SetVirusLabel(scanCode);
  UpdateDesktopColours();
}

void Desktop::DriveLight(char letter, bool on) {
  const gui::ViewPort* light = nullptr;
  int hertz = 0;
  if (letter == 'A' || letter == 'a') {
    light = &layout::kLightA;
    hertz = 80;
  } else if (letter == 'C' || letter == 'c') {
    light = &layout::kLightC;
    hertz = 40;
  } else {
    return;
  }
  {
    // The scope closes before the beep, so the cursor and the drawing state are back by then.
    // Letters other than A and C have returned already, without light or sound.
    DrawingScope scope(lab_);
    lab_.graphics.SetFillStyle(gui::FillPattern::Solid, on ? 14 : 3);
    lab_.graphics.Bar(light->x1, light->y1, light->x2, light->y2);
  }
  lab_.toolkit.Beep(hertz, on ? 40 : 20);
}

void Desktop::UpdateDesktopColours() {
  auto& fs = lab_.fs();
  const bool red = shell_.session.redColoring;
  // Infection marks add a hatch (the case, the hard disk) or a word on the
  // label (a floppy) to the red, for whoever cannot tell red.
  const bool marks = red && shell_.session.infectionMarks;
  const auto shown = [marks](bool infected, int plain) {
    if (!infected) return Fill{plain, gui::FillPattern::Solid};
    return Fill{layout::kRed, marks ? gui::FillPattern::CrossHatch : gui::FillPattern::Solid};
  };
  {
    DrawingScope scope(lab_);
    const Fill diskFill = shown(fs.hardDisk && fs.hardDisk->DiskInfected() && red, 3);
    // The pattern is compared as well as the colour, so switching Infection marks alone redraws an
    // infected disk as a hatch.
    if (diskFill != hardDiskFill_) DrawHardDiskSymbol(diskFill);
    const Fill caseFill = shown(lab_.virusObservation().InMemory() && red, 1);
    if (caseFill != caseFill_) DrawCaseFaces(caseFill);
  }
  for (int number = 1; number <= kFloppies; ++number) {
    const fsys::SimDisk* disk = fs.Floppy(number);
    if (disk == nullptr) continue;
    const int body = FloppyBodyColour(*disk);
    // What shows through an open notch: black while the floppy is in the drive, the desktop's blue
    // elsewhere.
    const int hole = inserted_ == number ? layout::kEgaBlack : layout::kEgaBlue;
    // A 5.25-inch notch is covered by a tab to protect the disk; a 3.5-inch
    // window is opened.
    const bool showsBody = disk->WriteProtected() != shell_.session.threeInchDisks;
    SetPaletteEntry(layout::FloppyBodyEntry(number), body);
    // A protected 5.25-inch disk shows the body colour here and an unprotected one the hole; for
    // 3.5-inch disks it is the other way round.
    SetPaletteEntry(layout::FloppyNotchEntry(number), showsBody ? body : hole);
    if (auto& icon = floppies_[static_cast<std::size_t>(number - 1)]; icon && dragged_ != number) {
      // With marks on, an infected floppy 3 is labelled "3 INF". A floppy being dragged keeps its
      // old label until an update after dragged_ is cleared, though its palette entries change at
      // once.
      std::string label(1, static_cast<char>('0' + number));
      if (body == layout::kEgaRed && marks) label += std::string(kInfectedMark);
      icon->SetLabel(label, gui::LabelPlace::Top);
    }
  }
  DescribeInfections(red);
}

void Desktop::DescribeInfections(bool red) {
  // Only what the screen shows is said: with Red Coloring off it shows no
  // infection, and what changed meanwhile is said once it is on again.
  if (!red) return;
  auto& fs = lab_.fs();
  const auto say = [this](bool& said, bool now, const std::string& what, std::string_view yes,
                          std::string_view no) {
    // Each flag holds what was last said and starts as false, so a disk that was never infected is
    // not announced as clean. An infection that came and went while Red Coloring was off is not
    // mentioned either.
    if (said == now) return;
    said = now;
    lab_.toolkit.Describe(what + std::string(now ? yes : no));
  };
  for (int number = 1; number <= kFloppies; ++number) {
    const fsys::SimDisk* disk = fs.Floppy(number);
    if (disk == nullptr) continue;
    say(saidInfected_[static_cast<std::size_t>(number - 1)], disk->DiskInfected(),
        "Floppy " + std::to_string(number), " is infected", " is clean");
  }
  if (fs.hardDisk)
    say(saidHardDiskInfected_, fs.hardDisk->DiskInfected(), "The hard disk", " is infected", " is clean");
  say(saidInMemory_, lab_.virusObservation().InMemory(), "A virus", " is in memory",
      " is no longer in memory");
}

int Desktop::FloppyBodyColour(const fsys::SimDisk& disk) const {
  return disk.DiskInfected() && shell_.session.redColoring ? layout::kEgaRed : layout::kEgaGrey;
}

void Desktop::SetPaletteEntry(int index, int egaValue) {
  if (lab_.graphics.PaletteEntry(index) != egaValue) lab_.graphics.SetPalette(index, egaValue);
}

// The null test also protects VirusPictureClick, which dereferences the picture without asking.
bool Desktop::PointerOnVirusPicture() { return virusPicture_ && virusPicture_->HitTest(gui::HitArea::Whole); }

int Desktop::FloppyUnderPointer() {
  // BuildIcons draws the floppies in rising order, so the search runs from the one drawn last.
  for (int number = kFloppies; number >= 1; --number) {
    auto& icon = floppies_[static_cast<std::size_t>(number - 1)];
    if (icon && icon->HitTest(gui::HitArea::Whole)) return number;
  }
  return 0;
}

}  // namespace quorix::shell
