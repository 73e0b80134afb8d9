/*
 * Draws a movable picture over the screen and restores what it covered. Draw saves the background,
 * merges picture and mask with it and puts the result; Hide puts the background back, so the two
 * have to alternate, as MoveCentre makes them. MakeMask takes a new picture from the active page
 * and derives its mask. Drag and Carry move only an XOR outline while the user chooses a place,
 * and call MoveCentre at the end.
 */
#include "gui/sprite.h"

#include <algorithm>
#include <cstdlib>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/toolkit.h"
#include "gui/view_rect.h"
#include "platform/keystroke.h"

namespace quorix::gui {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr int kPlanes = 4;
constexpr int kOutlineColour = 2;
// A press let go within this many pixels of where it began is a click, not a
// drag: a finger's tap moves a little.
constexpr int kClickSlop = 3;

// Sprite images are always taken and put with the whole screen as viewport.
class WholeScreen {
 public:
  // saved_ is filled in the initializer list, before the body replaces the viewport it has to
  // remember.
  explicit WholeScreen(Graphics& graphics) : graphics_(graphics), saved_(graphics.GetViewSettings()) {
    ScreenViewport.Activate(graphics);
  }
  ~WholeScreen() { graphics_.SetViewPort(saved_.x1, saved_.y1, saved_.x2, saved_.y2, saved_.clip); }
  WholeScreen(const WholeScreen&) = delete;
  WholeScreen& operator=(const WholeScreen&) = delete;

 private:
  Graphics& graphics_;
  ViewPort saved_;
};

}  // namespace

// x and y are the centre, w and h the size minus 1. A negative height becomes 1: a scroll slider
// asks for one when its track is split among very many pages. All four images start as the screen
// at that place, so they have equal sizes.
Sprite::Sprite(Toolkit& toolkit, int x, int y, int w, int h)
    : toolkit_(toolkit), x_(x), y_(y), w_(std::max(0, w)), h_(h < 0 ? 1 : h) {
  WholeScreen whole(toolkit_.graphics);
  picture_ = toolkit_.graphics.GetImage(Left(), Top(), Left() + w_, Top() + h_);
  background_ = picture_;
  mask_ = picture_;
  composite_ = picture_;
}

void Sprite::Done() { Hide(); }

// Must not run twice without Hide between, or the sprite itself would be saved as background. The
// loop merges the header bytes too; they survive because equal headers give h | (h & h) = h.
void Sprite::Draw() {
  Graphics& graphics = toolkit_.graphics;
  HiddenMouse hidden(toolkit_.mouse);
  WholeScreen whole(graphics);
  background_ = graphics.GetImage(Left(), Top(), Left() + w_, Top() + h_);
  composite_ = background_;
  const std::size_t size = std::min({picture_.size(), mask_.size(), background_.size()});
  for (std::size_t i = 0; i < size; ++i) {
    composite_[i] = static_cast<std::uint8_t>(picture_[i] | (mask_[i] & background_[i]));
  }
  graphics.PutImage(Left(), Top(), composite_);
  shown_ = true;
}

void Sprite::Hide() {
  if (!shown_) return;
  HiddenMouse hidden(toolkit_.mouse);
  WholeScreen whole(toolkit_.graphics);
  toolkit_.graphics.PutImage(Left(), Top(), background_);
  shown_ = false;
}

void Sprite::MoveCentre(int newX, int newY) {
  HiddenMouse hidden(toolkit_.mouse);
  Hide();
  x_ = newX;
  y_ = newY;
  Draw();
}

// A pixel of colour 0 is transparent. Its bit is clear in all four planes, so the mask bit becomes
// 1 and Draw lets the background through; any other colour gives mask 0 and stays as it is. A row
// holds its planes one after another: w_ = 15 means 16 pixels, 2 bytes a plane, 8 a row.
void Sprite::MakeMask(int atX, int atY) {
  {
    WholeScreen whole(toolkit_.graphics);
    const int left = atX - w_ / 2;
    const int top = atY - h_ / 2;
    picture_ = toolkit_.graphics.GetImage(left, top, left + w_, top + h_);
  }
  mask_ = picture_;
  const std::size_t planeBytes = static_cast<std::size_t>(w_ + 1 + 7) / 8;
  const std::size_t rowBytes = planeBytes * kPlanes;
  for (std::size_t row = 0; row <= static_cast<std::size_t>(h_); ++row) {
    const std::size_t start = kHeaderBytes + row * rowBytes;
    if (start + rowBytes > picture_.size()) break;
    for (std::size_t column = 0; column < planeBytes; ++column) {
      std::uint8_t any = 0;
      for (int plane = 0; plane < kPlanes; ++plane) {
        any |= picture_[start + static_cast<std::size_t>(plane) * planeBytes + column];
      }
      for (int plane = 0; plane < kPlanes; ++plane) {
        mask_[start + static_cast<std::size_t>(plane) * planeBytes + column] =
            static_cast<std::uint8_t>(~any);
      }
    }
  }
}

bool Sprite::HitTest(HitArea area) {
  Mouse& mouse = toolkit_.mouse;
  const int halfW = w_ / 2;
  const int halfH = h_ / 2;
  if (!mouse.MouseInRect(x_ - halfW, y_ - halfH, x_ + halfW, y_ + halfH)) return false;
  if (area == HitArea::Whole) return true;
  const int px = mouse.LastX();
  const int py = mouse.LastY();
  // The top right corner, 6 pixels each way: centre (100, 100) with w_ and h_ 20 answers for x 105
  // to 110 and y 90 to 95.
  return x_ + halfW - 5 <= px && py <= y_ - halfH + 5;
}

// Clicked is also the answer when the button is not down on the sprite. px and py are where the
// outline stands now; drawing it there a second time erases it, so each draw needs its partner
// before the position changes or the method returns.
DragEnd Sprite::Drag(std::uint8_t button) {
  Mouse& mouse = toolkit_.mouse;
  const int halfW = w_ / 2;
  const int halfH = h_ / 2;
  if (!mouse.ClickInRect(x_ - halfW, y_ - halfH, x_ + halfW, y_ + halfH, button)) return DragEnd::Clicked;

  const int pressX = mouse.LastX();
  const int pressY = mouse.LastY();
  int px = pressX;
  int py = pressY;
  const auto outline = [&](int x, int y) { DrawOutline(x, y); };
  outline(px, py);
  while (true) {
    mouse.ReadMouse();
    if ((mouse.LastButtons() & button) == 0) break;
    if (mouse.LastX() != px || mouse.LastY() != py) {
      outline(px, py);
      px = mouse.LastX();
      py = mouse.LastY();
      outline(px, py);
    } else {
      toolkit_.platform.WaitForInput(platform::kNoDeadline);
    }
  }
  outline(px, py);
  if (std::abs(mouse.LastX() - pressX) <= kClickSlop && std::abs(mouse.LastY() - pressY) <= kClickSlop) {
    return DragEnd::Clicked;
  }
  MoveCentre(mouse.LastX(), mouse.LastY());
  return DragEnd::Dropped;
}

// Moves without a held button: the next press ends it. Exactly `button` drops the sprite there;
// another button or a combination cancels, as Esc does, and leaves it where it was.
bool Sprite::Carry(std::uint8_t button) {
  Mouse& mouse = toolkit_.mouse;
  platform::Platform& platform = toolkit_.platform;
  mouse.ReadMouse();
  int px = mouse.LastX();
  int py = mouse.LastY();
  DrawOutline(px, py);
  while (true) {
    mouse.ReadMouse();
    if (mouse.LastButtons() != 0) {
      const bool drop = mouse.LastButtons() == button;
      // Taken at the press, so that moving before the release does not shift the drop.
      const int atX = mouse.LastX();
      const int atY = mouse.LastY();
      DrawOutline(px, py);
      WaitUntilNoButton(toolkit_);
      if (drop) MoveCentre(atX, atY);
      return drop;
    }
    if (mouse.LastX() != px || mouse.LastY() != py) {
      DrawOutline(px, py);
      px = mouse.LastX();
      py = mouse.LastY();
      DrawOutline(px, py);
      continue;
    }
    if (platform.KeyPressed()) {
      // Only Esc lets go; a closed window answers every key with it.
      if (platform::ReadKeystroke(platform).IsCharacter(platform::key::kEsc)) {
        DrawOutline(px, py);
        return false;
      }
      continue;
    }
    platform.WaitForInput(platform::kNoDeadline);
  }
}

void Sprite::DrawOutline(int x, int y) {
  HiddenMouse hidden(toolkit_.mouse);
  DottedXorRectangle(toolkit_.graphics, x - w_ / 2, y - h_ / 2, x + w_ / 2, y + h_ / 2, kOutlineColour);
}

}  // namespace quorix::gui
