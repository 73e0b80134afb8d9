#pragma once

#include <functional>
#include <string_view>

namespace quorix::gui {

class Graphics;
struct Toolkit;

// Nothing for an empty text; otherwise the text in textColour on a bar of
// backColour one pixel larger to the left and top. Colour and fill are kept.
void DrawLabel(Graphics& graphics, int x, int y, int textColour, int backColour, std::string_view text);

// Where a window or dialogue starts drawing: the whole screen as viewport,
// copy mode, solid lines, and the 8 x 8 font written from its top left.
void StartPlainDrawing(Graphics& graphics);

// A line in XOR mode in colour 1; drawing it again erases it.
void XorLine(Graphics& graphics, int x1, int y1, int x2, int y2);

// A dotted rectangle in XOR mode in the colour, on the whole screen: the
// outline that follows a dragged box. Drawing it again erases it; every
// drawing setting is kept.
void DottedXorRectangle(Graphics& graphics, int x1, int y1, int x2, int y2, int colour);

// The text cursor of the line editor: waits until no mouse button is down,
// then blinks its underline, about four phases a second, until a key is
// waiting, a mouse button is down or the wheel turned. `toggle` draws the
// underline or takes it off again (an XOR line); it is off before it returns.
void BlinkCursor(Toolkit& toolkit, const std::function<void()>& toggle);
// The same wait without the underline.
void WaitForAnyInput(Toolkit& toolkit);

// Polls until no mouse button is down, so that one press is not seen twice.
void WaitUntilNoButton(Toolkit& toolkit);

}  // namespace quorix::gui
