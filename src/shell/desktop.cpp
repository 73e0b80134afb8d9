#include "shell/desktop.h"

#include <array>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/graphics.h"
#include "lab/console_area.h"
#include "lab/lab.h"
#include "shell/layout.h"

namespace quorix::shell {
namespace {

// Keeps the drawing state of the caller and the mouse cursor as they were,
// and draws on the whole screen in solid lines.
class DrawingScope {
 public:
  explicit DrawingScope(Lab& lab) : hidden_(lab.mouse), saved_(lab.graphics) {
    gui::StartPlainDrawing(lab.graphics);
  }

 private:
  // Declared in this order so that the mouse shows again only after the
  // drawing state is back.
  gui::HiddenMouse hidden_;
  gui::SavedDrawingState saved_;
};

}  // namespace

void Desktop::Draw3DFaces(int x1, int y1, int x2, int y2, int dx, int dy, int lineColour, int fillColour) {
  auto& g = lab_.graphics;
  const std::array<gui::Point, 7> outline{
      {{x1, y1}, {x2, y1}, {x2, y2}, {x2 + dx, y2 - dy}, {x2 + dx, y1 - dy}, {x1 + dx, y1 - dy}, {x1, y1}}};
  g.SetColor(lineColour);
  g.SetFillStyle(gui::FillPattern::Solid, fillColour);
  g.FillPoly(outline);
  g.Line(x2, y1, x2 + dx, y1 - dy);
}

void Desktop::DrawCaseFaces(int fillColour) {
  Draw3DFaces(layout::kCaseFront.x1, layout::kCaseFront.y1, layout::kCaseFront.x2, layout::kCaseFront.y2, 15,
              10, 15, fillColour);
}

void Desktop::DrawHardDiskSymbol(int fillColour) {
  auto& g = lab_.graphics;
  const int x = layout::kHardDiskCentre.x;
  const int top = layout::kHardDiskCentre.y;
  const int bottom = top + 12;
  g.SetFillStyle(gui::FillPattern::Solid, fillColour);
  g.SetColor(fillColour);
  g.FillEllipse(x, bottom, 20, 10);
  g.Bar(x - 20, top, x + 20, bottom);
  g.FillEllipse(x, top, 20, 10);
  g.SetColor(2);
  g.Ellipse(x, top, 0, 360, 20, 10);
  g.Ellipse(x, bottom, 180, 360, 20, 10);
  g.Line(x - 20, top, x - 20, bottom);
  g.Line(x + 20, top, x + 20, bottom);
}

void Desktop::DrawComputer() {
  DrawingScope scope(lab_);
  auto& g = lab_.graphics;
  const auto& front = layout::kCaseFront;
  g.SetFillStyle(gui::FillPattern::Solid, 2);
  g.Bar(front.x1, front.y1, front.x2, front.y2);
  DrawCaseFaces(1);
  g.SetColor(1);
  g.Line(470, front.y1, 470, front.y2);
  g.SetFillStyle(gui::FillPattern::Solid, 1);
  g.Bar(489, 126, 531, 128);
  DrawHardDiskSymbol(3);
}

void Desktop::DrawMonitor() {
  DrawingScope scope(lab_);
  auto& g = lab_.graphics;
  const auto area = lab::ConsoleArea(g);
  const int x1 = area.x1 - 5, y1 = area.y1 - 5, x2 = area.x2 + 5, y2 = area.y2 + 5;
  g.SetFillStyle(gui::FillPattern::Solid, 2);
  g.Bar(x1, y1, x2, y2);
  Draw3DFaces(x1, y1, x2, y2, 20, 15, 15, 1);

  const int cx = (x1 + x2) / 2;
  const int by = y2;
  g.SetColor(1);
  for (int i = 1; i <= 9; ++i) g.Line(cx - 85 - 2 * i, by + i, cx + 115 - i, by + i);
  g.SetColor(2);
  g.Line(cx - 105, by + 10, cx + 105, by + 10);
  g.Line(cx - 105, by + 10, cx - 85, by);
  g.Line(cx + 105, by + 10, cx + 85, by);
  g.Line(cx + 105, by + 10, cx + 115, by);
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
    DrawingScope scope(lab_);
    lab_.graphics.SetFillStyle(gui::FillPattern::Solid, on ? 14 : 3);
    lab_.graphics.Bar(light->x1, light->y1, light->x2, light->y2);
  }
  lab_.toolkit.Beep(hertz, on ? 40 : 20);
}

void Desktop::DesktopClick() {
  // The floppies, the virus picture and their dialogues come with the disk
  // handling; a click on the bare desktop does nothing.
}

}  // namespace quorix::shell
