#include "gui/message_box.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/toolkit.h"
#include "gui/waiting_for_user.h"
#include "platform/keystroke.h"

namespace quorix::gui {
namespace {

constexpr std::size_t kMaxText = 255;
constexpr int kOutlineColour = 4;

struct Box {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// What ended the wait of one showing of the box.
struct Ending {
  int code = 0;  // the key, or 0 for a press
  std::uint8_t buttons = 0;
  bool inside = true;  // the press was inside the box (by touch it may be beside it)
};

// A finger that lifts within this many pixels of where it touched tapped.
constexpr int kTapSlop = 3;

bool IsBoxKey(int code) {
  using namespace platform::key;
  return code == kEnter || code == kEsc || code == kScanUp || code == kScanDown || code == kScanLeft ||
         code == kScanRight;
}

Ending WaitForEnding(Toolkit& toolkit, const Box& box) {
  WaitUntilNoButton(toolkit);
  while (true) {
    if (toolkit.platform.KeyPressed()) {
      // An arrow ends the box by its scan code.
      const int code = platform::ReadKeystroke(toolkit.platform).code;
      if (IsBoxKey(code)) return Ending{code, 0};
      continue;
    }
    toolkit.mouse.ReadMouse();
    const std::uint8_t buttons = toolkit.mouse.LastButtons();
    const bool inside = box.Contains(toolkit.mouse.LastX(), toolkit.mouse.LastY());
    // A touch beside the box counts too: a finger has no right button to
    // find the box with.
    if (buttons != 0 && (inside || toolkit.mouse.Touch())) return Ending{0, buttons, inside};
    toolkit.platform.WaitForInput(platform::kNoDeadline);
  }
}

// Lets a dotted XOR outline of the box follow the pointer while the left
// button is held; returns how far the pointer moved.
void DragOutline(Toolkit& toolkit, const Box& box, int& dx, int& dy) {
  Graphics& graphics = toolkit.graphics;
  Mouse& mouse = toolkit.mouse;
  const int startX = mouse.LastX();
  const int startY = mouse.LastY();
  const auto outline = [&](int ox, int oy) {
    HiddenMouse hidden(mouse);
    DottedXorRectangle(graphics, box.x1 + ox, box.y1 + oy, box.x2 + ox, box.y2 + oy, kOutlineColour);
  };
  dx = dy = 0;
  outline(dx, dy);
  while (true) {
    mouse.ReadMouse();
    const int nx = mouse.LastX() - startX;
    const int ny = mouse.LastY() - startY;
    const bool held = (mouse.LastButtons() & 1) != 0;
    if (nx != dx || ny != dy) {
      outline(dx, dy);
      dx = nx;
      dy = ny;
      if (held) outline(dx, dy);
    } else if (!held) {
      outline(dx, dy);
    }
    if (!held) return;
    toolkit.platform.WaitForInput(platform::kNoDeadline);
  }
}

// The box in words, as a screen reader says it: its lines and what closes it.
void DescribeBox(Toolkit& toolkit, std::array<std::string_view, 3> lines, std::string_view hint) {
  std::string text;
  for (const std::string_view line : lines) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    const std::size_t last = line.find_last_not_of(' ');
    if (!text.empty()) text += ' ';
    text += line.substr(first, last - first + 1);
  }
  text += " - ";
  text += hint;
  toolkit.Describe(text);
}

}  // namespace

void MessageBox(Toolkit& toolkit, int& x, int& y, int textColour, int backColour, std::string_view line1,
                std::string_view line2, std::string_view line3) {
  Graphics& graphics = toolkit.graphics;
  SavedDrawingState savedState(graphics);
  // A click on the box only moves it: the title says what closes it.
  const std::string_view hint = toolkit.mouse.Touch() ? kBoxClosesTouchHint : kBoxClosesHint;
  const WaitingForUser waiting(toolkit, hint);
  if (toolkit.transcript != nullptr) toolkit.transcript->MessageBoxShown(line1, line2, line3);
  DescribeBox(toolkit, {line1, line2, line3}, hint);

  std::array<std::string, 3> lines{std::string(line1.substr(0, kMaxText)),
                                   std::string(line2.substr(0, kMaxText)),
                                   std::string(line3.substr(0, kMaxText))};
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  for (std::string& line : lines) line.insert(0, (longest - line.size()) / 2, ' ');

  StartPlainDrawing(graphics);

  const int g = graphics.TextHeight("0");
  const int step = g + 1;
  const int halfHeight = (3 * g + 3) / 2;
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, graphics.TextWidth(line));
  const int halfWidth = widest / 2;
  const int maxX = graphics.MaxX();
  const int maxY = graphics.MaxY();

  // The centre as the user sees it; it differs from (x, y) while the box had
  // to be pushed inside the screen, and moves start from there.
  int cx = x;
  int cy = y;
  bool moved = false;
  while (true) {
    Box box{cx - halfWidth - 6, cy - halfHeight - 4, cx + halfWidth + 6, cy + halfHeight + 4};
    int shiftX = 0;
    int shiftY = 0;
    if (box.x1 < 0) shiftX = -box.x1;
    if (box.y1 < 0) shiftY = -box.y1;
    if (box.x2 + shiftX > maxX) shiftX = maxX - box.x2;
    if (box.y2 + shiftY > maxY) shiftY = maxY - box.y2;
    box = Box{box.x1 + shiftX, box.y1 + shiftY, box.x2 + shiftX, box.y2 + shiftY};
    cx += shiftX;
    cy += shiftY;

    // A box wider than the screen keeps only what the screen shows.
    const Box saved{std::max(0, box.x1), std::max(0, box.y1), std::min(maxX, box.x2), std::min(maxY, box.y2)};
    const Image under = graphics.GetImage(saved.x1, saved.y1, saved.x2, saved.y2);
    const auto restore = [&] {
      HiddenMouse hidden(toolkit.mouse);
      graphics.PutImage(saved.x1, saved.y1, under);
    };
    {
      HiddenMouse hidden(toolkit.mouse);
      graphics.SetFillStyle(FillPattern::Solid, backColour);
      graphics.Bar(box.x1, box.y1, box.x2, box.y2);
      graphics.SetColor(textColour);
      graphics.Rectangle(box.x1 + 2, box.y1 + 2, box.x2 - 2, box.y2 - 2);
      for (int i = 0; i < 3; ++i) {
        DrawLabel(graphics, box.x1 + 6, box.y1 + 5 + i * step, textColour, backColour,
                  lines[static_cast<std::size_t>(i)]);
      }
    }

    const Ending ending = WaitForEnding(toolkit, box);
    restore();
    const bool touch = ending.code == 0 && toolkit.mouse.Touch();
    if (ending.code == 0 && ending.buttons == 1 && ending.inside) {
      int dx = 0;
      int dy = 0;
      DragOutline(toolkit, box, dx, dy);
      // A tap closes the box; a finger that moved has dragged it.
      if (touch && std::abs(dx) <= kTapSlop && std::abs(dy) <= kTapSlop) break;
      cx += dx;
      cy += dy;
      moved = true;
      continue;
    }
    WaitUntilNoButton(toolkit);
    using namespace platform::key;
    if (ending.code == kScanDown) {
      if (cy < maxY - 10) cy += 10;
    } else if (ending.code == kScanUp) {
      if (cy > 10) cy -= 10;
    } else if (ending.code == kScanRight) {
      if (cx < maxX - 60) cx += 20;
    } else if (ending.code == kScanLeft) {
      if (cx > 60) cx -= 20;
    } else {
      break;
    }
    moved = true;
  }
  if (moved) {
    x = cx;
    y = cy;
  }
  if (toolkit.transcript != nullptr) toolkit.transcript->MessageBoxClosed();
}

}  // namespace quorix::gui
