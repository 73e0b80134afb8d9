/*
 * Makes a rectangle the active clipped viewport, or paints it solid and then gives the caller back
 * the fill style and viewport it had.
 */
#include "gui/view_rect.h"

#include "gui/graphics.h"

namespace quorix::gui {

void ViewRect::Activate(Graphics& graphics) const { graphics.SetViewPort(x1, y1, x2, y2, true); }

void ViewRect::Fill(Graphics& graphics, int colour) const {
  const ViewPort previous = graphics.GetViewSettings();
  const FillSettings fill = graphics.GetFillSettings();
  // The corners are screen coordinates, so the whole screen must be the viewport while the bar is
  // drawn.
  graphics.SetViewPort(ScreenViewport.x1, ScreenViewport.y1, ScreenViewport.x2, ScreenViewport.y2, true);
  graphics.SetFillStyle(FillPattern::Solid, colour);
  graphics.Bar(x1, y1, x2, y2);
  graphics.SetFillStyle(fill.pattern, fill.colour);
  graphics.SetViewPort(previous.x1, previous.y1, previous.x2, previous.y2, previous.clip);
}

}  // namespace quorix::gui
