/*
 * Runs a modal one-line text box: it saves the pixels under the box, draws frame, title and
 * prompt, then loops over keys and mouse until the user accepts or cancels. The text lives in one
 * string that each accepted key changes and the field is then redrawn from. Both ways out of the
 * loop pass through the same ending, which puts the saved pixels back and reports the box closed
 * to the transcript.
 */
#include "gui/line_box.h"

#include <algorithm>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/toolkit.h"
#include "gui/waiting_for_user.h"
#include "platform/keystroke.h"

namespace quorix::gui {
namespace {

constexpr std::string_view kHint = "Enter takes the name, Esc or right click cancels";
constexpr int kFirstTyped = 32;
constexpr int kLastTyped = 126;

}  // namespace

std::optional<std::string> AskLine(Toolkit& toolkit, int x, int y, int textColour, int backColour,
                                   std::string_view title, std::string_view prompt, std::string initial,
                                   std::size_t maxLength) {
  Graphics& graphics = toolkit.graphics;
  SavedDrawingState savedState(graphics);
  const WaitingForUser waiting(toolkit, kHint);
  if (toolkit.transcript != nullptr) toolkit.transcript->MessageBoxShown(title, prompt, "");
  // In words, as a screen reader says it: what it asks and what ends it.
  toolkit.Describe(std::string(title) + " - " + std::string(prompt) + initial + " - " + std::string(kHint));
  StartPlainDrawing(graphics);
  // A right button still held from before would otherwise cancel the box on the first mouse
  // reading.
  WaitUntilNoButton(toolkit);

  std::string text = std::move(initial);
  if (text.size() > maxLength) text.resize(maxLength);
  const int step = graphics.TextHeight("0") + 1;
  const int charWidth = graphics.TextWidth("0");
  // One cell more than the longest text, for the cursor: with maxLength 8 and 8-pixel characters
  // the field is 72 pixels wide.
  const int fieldWidth = static_cast<int>(maxLength + 1) * charWidth;
  const int width = std::max(graphics.TextWidth(title), graphics.TextWidth(prompt) + fieldWidth) + 16;
  const int height = 2 * step + 12;
  // Centred on x but kept on the screen; the inner max stops the upper bound falling below 0,
  // which std::clamp does not allow, when the box is wider than the screen.
  const int x1 = std::clamp(x - width / 2, 0, std::max(0, graphics.MaxX() - width));
  const int y1 = std::clamp(y - height / 2, 0, std::max(0, graphics.MaxY() - height));
  const int x2 = std::min(graphics.MaxX(), x1 + width);
  const int y2 = std::min(graphics.MaxY(), y1 + height);
  const int fieldX = x1 + 8 + graphics.TextWidth(prompt);
  const int fieldY = y1 + 6 + step;

  // Must be taken before anything of the box is drawn, since these pixels are what the ending
  // restores.
  const Image under = graphics.GetImage(x1, y1, x2, y2);
  {
    HiddenMouse hidden(toolkit.mouse);
    graphics.SetFillStyle(FillPattern::Solid, backColour);
    graphics.Bar(x1, y1, x2, y2);
    graphics.SetColor(textColour);
    graphics.Rectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    DrawLabel(graphics, x1 + 8, y1 + 5, textColour, backColour, title);
    DrawLabel(graphics, x1 + 8, fieldY, textColour, backColour, prompt);
  }
  const auto drawField = [&] {
    HiddenMouse hidden(toolkit.mouse);
    // The field in the box's colours reversed, the cursor an underscore after the text.
    const std::string shown = text + "_";
    graphics.SetFillStyle(FillPattern::Solid, textColour);
    graphics.Bar(fieldX, fieldY - 1, fieldX + fieldWidth, fieldY + step - 1);
    DrawLabel(graphics, fieldX + 1, fieldY, backColour, textColour, shown);
  };
  drawField();

  // The text offered is taken as a whole: the first character typed replaces it.
  bool offered = !text.empty();
  // Stays empty on Esc or right click; Enter on an empty field gives an empty string instead, so
  // callers can tell the two apart.
  std::optional<std::string> result;
  while (true) {
    if (toolkit.platform.KeyPressed()) {
      const platform::Keystroke key = platform::ReadKeystroke(toolkit.platform);
      if (key.IsCharacter(platform::key::kEnter)) {
        result = text;
        break;
      }
      if (key.IsCharacter(platform::key::kEsc)) break;
      if (key.IsCharacter(platform::key::kBackspace) || key.IsScan(platform::key::kScanLeft)) {
        if (!text.empty()) text.pop_back();
      } else if (!key.extended && key.code >= kFirstTyped && key.code <= kLastTyped) {
        // Offered "DISK" and then "a" gives "a"; after a Backspace the offer counts as edited, so
        // "a" gives "DISa".
        if (offered) text.clear();
        if (text.size() < maxLength) text += static_cast<char>(key.code);
      } else {
        // An ignored key leaves the offer untouched, so the next character still replaces it.
        continue;
      }
      offered = false;
      drawField();
      continue;
    }
    toolkit.mouse.ReadMouse();
    if ((toolkit.mouse.LastButtons() & 2) != 0) break;
    toolkit.platform.WaitForInput(platform::kNoDeadline);
  }
  WaitUntilNoButton(toolkit);
  {
    HiddenMouse hidden(toolkit.mouse);
    graphics.PutImage(x1, y1, under);
  }
  if (toolkit.transcript != nullptr) toolkit.transcript->MessageBoxClosed();
  return result;
}

}  // namespace quorix::gui
