#include "gui/draw_helpers.h"

#include <cstdint>

#include "gui/drawing_guards.h"
#include "gui/graphics.h"
#include "gui/toolkit.h"
#include "gui/view_rect.h"

namespace quorix::gui {
namespace {

constexpr int kBlinkPhaseMs = 250;

// Milliseconds since midnight on the host clock, which a headless run steps.
std::int64_t ClockMs(platform::Platform& platform) {
  const platform::HostDateTime now = platform.Now();
  return ((now.hour * 60LL + now.minute) * 60 + now.second) * 1000 + now.hundredths * 10LL;
}

// A laboratory that arrived from outside counts, so that the line editor hears it.
bool InputWaiting(Toolkit& toolkit) {
  return toolkit.platform.LaboratoryOffered() || toolkit.platform.KeyPressed() || !toolkit.mouse.NoButton() ||
         toolkit.mouse.WheelTurned();
}

}  // namespace

void DrawLabel(Graphics& graphics, int x, int y, int textColour, int backColour, std::string_view text) {
  if (text.empty()) return;
  const int colour = graphics.GetColor();
  const FillSettings fill = graphics.GetFillSettings();
  graphics.SetFillStyle(FillPattern::Solid, backColour);
  graphics.Bar(x - 1, y - 1, x + graphics.TextWidth(text) - 1, y + graphics.TextHeight(text) - 1);
  graphics.SetColor(textColour);
  graphics.OutTextXY(x, y, text);
  graphics.SetFillStyle(fill.pattern, fill.colour);
  graphics.SetColor(colour);
}

void StartPlainDrawing(Graphics& graphics) {
  ScreenViewport.Activate(graphics);
  graphics.SetWriteMode(WriteMode::Copy);
  graphics.SetLineStyle(LineStyle::Solid);
  graphics.SetTextStyle(TextFont::Default8x8, 1);
  graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

void XorLine(Graphics& graphics, int x1, int y1, int x2, int y2) {
  const int colour = graphics.GetColor();
  graphics.SetWriteMode(WriteMode::Xor);
  graphics.SetColor(1);
  graphics.Line(x1, y1, x2, y2);
  graphics.SetWriteMode(WriteMode::Copy);
  graphics.SetColor(colour);
}

void DottedXorRectangle(Graphics& graphics, int x1, int y1, int x2, int y2, int colour) {
  SavedDrawingState saved(graphics);
  ScreenViewport.Activate(graphics);
  graphics.SetWriteMode(WriteMode::Xor);
  graphics.SetLineStyle(LineStyle::Dotted);
  graphics.SetColor(colour);
  graphics.Rectangle(x1, y1, x2, y2);
}

void WaitUntilNoButton(Toolkit& toolkit) {
  while (!toolkit.mouse.NoButton()) toolkit.platform.WaitForInput(platform::kNoDeadline);
}

void WaitForAnyInput(Toolkit& toolkit) {
  while (!InputWaiting(toolkit)) toolkit.platform.WaitForInput(kBlinkPhaseMs);
}

void BlinkCursor(Toolkit& toolkit, const std::function<void()>& toggle) {
  WaitUntilNoButton(toolkit);
  // A key typed ahead ends the blink at once: an underline drawn now would be
  // taken off again before anything could show it. The keys are still looked
  // at as the blink looks at them, so a scripted run keeps its timing.
  if (toolkit.platform.PeekKey().has_value() && InputWaiting(toolkit)) return;
  bool shown = false;
  const auto flip = [&] {
    HiddenMouse hidden(toolkit.mouse);
    toggle();
    shown = !shown;
  };
  while (true) {
    flip();
    const std::int64_t start = ClockMs(toolkit.platform);
    while (true) {
      if (InputWaiting(toolkit)) {
        if (shown) flip();
        return;
      }
      const std::int64_t elapsed = ClockMs(toolkit.platform) - start;
      // A clock that went back (midnight, or the host clock was set) ends the phase.
      if (elapsed < 0 || elapsed >= kBlinkPhaseMs) break;
      toolkit.platform.WaitForInput(static_cast<int>(kBlinkPhaseMs - elapsed));
    }
  }
}

}  // namespace quorix::gui
