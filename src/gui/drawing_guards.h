#pragma once

#include "gui/graphics.h"
#include "gui/mouse.h"

namespace quorix::gui {

// Hides the mouse cursor for the guard's lifetime and then leaves it as it was.
class HiddenMouse {
 public:
  explicit HiddenMouse(Mouse& mouse) : mouse_(mouse), wasVisible_(mouse.CursorVisible()) {
    mouse_.HideMouse();
  }
  ~HiddenMouse() {
    if (wasVisible_) mouse_.ShowMouse();
  }
  HiddenMouse(const HiddenMouse&) = delete;
  HiddenMouse& operator=(const HiddenMouse&) = delete;

 private:
  Mouse& mouse_;
  bool wasVisible_;
};

// Keeps every drawing setting (colour, fill, line style, write mode, text
// style and viewport) and puts them back when it ends.
class SavedDrawingState {
 public:
  explicit SavedDrawingState(Graphics& graphics)
      : graphics_(graphics),
        colour_(graphics.GetColor()),
        fill_(graphics.GetFillSettings()),
        lineStyle_(graphics.GetLineStyle()),
        writeMode_(graphics.GetWriteMode()),
        text_(graphics.GetTextSettings()),
        viewPort_(graphics.GetViewSettings()) {}
  ~SavedDrawingState() {
    graphics_.SetColor(colour_);
    graphics_.SetFillStyle(fill_.pattern, fill_.colour);
    graphics_.SetLineStyle(lineStyle_);
    graphics_.SetWriteMode(writeMode_);
    graphics_.SetTextStyle(text_.font, text_.size);
    graphics_.SetTextJustify(text_.horizontal, text_.vertical);
    graphics_.SetViewPort(viewPort_.x1, viewPort_.y1, viewPort_.x2, viewPort_.y2, viewPort_.clip);
  }
  SavedDrawingState(const SavedDrawingState&) = delete;
  SavedDrawingState& operator=(const SavedDrawingState&) = delete;

 private:
  Graphics& graphics_;
  int colour_;
  FillSettings fill_;
  LineStyle lineStyle_;
  WriteMode writeMode_;
  TextSettings text_;
  ViewPort viewPort_;
};

}  // namespace quorix::gui
