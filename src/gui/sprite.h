#pragma once

#include <cstdint>

#include "gui/graphics.h"

namespace quorix::gui {

struct Toolkit;

enum class HitArea { Whole, CornerOnly };

// How a drag ended: the sprite was dropped where the pointer let go, or the
// press was a click (let go where it was, or over before the drag began),
// which leaves the sprite where it stands.
enum class DragEnd { Dropped, Clicked };

// A movable picture drawn centred on a point through a transparency mask. It
// keeps the screen it covers so that Hide can put it back; while it is shown
// nothing else may draw into its rectangle.
//
// w and h are the picture's width and height minus 1, as in the image header;
// the sprite covers (x - w/2, y - h/2)-(x + w/2 + w%2, y + h/2 + h%2). In the
// mask a pixel with all four colour bits set is transparent, one with none set
// opaque; transparent picture pixels are colour 0.
class Sprite {
 public:
  // The four images all hold the screen under the rectangle (with the
  // whole screen as viewport, on the active page). Nothing is drawn.
  Sprite(Toolkit& toolkit, int x, int y, int w, int h);
  virtual ~Sprite() = default;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  virtual void Done();  // hides the sprite: the screen under it comes back
  virtual void Draw();  // saves the screen under it, then picture OR (mask AND screen)
  virtual void Hide();  // puts back the screen saved by the last Draw
  // Only when exactly that button is down with the pointer on the sprite: a
  // dotted XOR outline in colour 2 follows the pointer while the button is held;
  // on release the sprite is centred where the pointer is, unless it was let
  // go within a few pixels of where it was pressed (a click).
  virtual DragEnd Drag(std::uint8_t button);
  // After a click, the sprite is held: its outline follows the pointer until
  // the next press. A press of that button centres the sprite where it was
  // pressed (true, once it is released); Esc or another button lets go of it
  // where it stands (false).
  bool Carry(std::uint8_t button);

  void MoveCentre(int newX, int newY);
  // The picture := the screen of the sprite's size centred on (atX, atY); the
  // mask makes its colour-0 pixels transparent and all others opaque.
  void MakeMask(int atX, int atY);
  bool HitTest(HitArea area);  // false without a mouse

  int X() const { return x_; }
  int Y() const { return y_; }
  int W() const { return w_; }
  int H() const { return h_; }
  int Left() const { return x_ - w_ / 2; }
  int Top() const { return y_ - h_ / 2; }
  bool Shown() const { return shown_; }
  const Image& Picture() const { return picture_; }
  const Image& Mask() const { return mask_; }

 protected:
  Toolkit& toolkit_;
  int x_, y_, w_, h_;
  Image picture_, background_, mask_, composite_;
  bool shown_ = false;

 private:
  void DrawOutline(int x, int y);  // XOR: a second call takes it away
};

}  // namespace quorix::gui
