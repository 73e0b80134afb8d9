/*
 * Turns the graphics screen into a plain text page, writes the failure lines and the prompt, and
 * waits. The mouse stays hidden and the text palette stays set on return, which fits a run that
 * ends there.
 */
#include "shell/start_failure.h"

#include <array>

#include "gui/draw_helpers.h"
#include "lab/lab.h"
#include "platform/keystroke.h"

namespace quorix::shell {
namespace {

// The text screen: light grey on black.
constexpr std::array<std::uint8_t, 16> kTextPalette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
constexpr int kTextColour = 7;
constexpr int kRowHeight = 8;

}  // namespace

void ShowStartFailure(Lab& lab, const std::vector<std::string>& lines, std::string_view prompt) {
  auto& g = lab.graphics;
  auto& platform = lab.platform;
  lab.mouse.HideMouse();
  g.SetAllPalette(kTextPalette);
  g.ClearDevice();
  gui::StartPlainDrawing(g);
  g.SetColor(kTextColour);
  int y = 0;
  for (const std::string& line : lines) {
    g.OutTextXY(0, y, line);
    y += kRowHeight;
  }
  // The prompt takes the row after the last line: three lines stand at 0, 8 and 16, the prompt at
  // 24.
  g.OutTextXY(0, y, prompt);
  if (lab.toolkit.transcript != nullptr) {
    for (const std::string& line : lines) lab.toolkit.transcript->ConsoleRow(line);
    lab.toolkit.transcript->ConsoleRow(prompt);
  }
  // Tested before each read, so a window already closing waits for no key.
  while (!platform.CloseRequested()) {
    if (platform::ReadKeystroke(platform).IsCharacter(platform::key::kEnter)) break;
  }
}

}  // namespace quorix::shell
