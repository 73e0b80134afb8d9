/*
 * Lays out a one-line bar of titles with their pull-downs once, at construction, and runs modal
 * choices on it by mouse or keyboard. Run saves the pixels of the bar, draws it and picks a
 * starting state; from then on RunOpenMenu handles one open pull-down at a time and its OpenEnd
 * tells Run whether to close it, move to a neighbour or hand over to TrackBar. The caller's menu
 * and item are the working state and hold the result at the end. Open saves the pixels under a
 * pull-down and Close restores them, so the two must alternate.
 */
#include "gui/menu_bar.h"

#include <algorithm>
#include <string>

#include "gui/draw_helpers.h"
#include "gui/drawing_guards.h"
#include "gui/toolkit.h"
#include "gui/waiting_for_user.h"
#include "platform/keystroke.h"

namespace quorix::gui {
namespace {

// Needs text.size() <= width, as the subtraction is unsigned. An odd spare blank goes in front: 4
// characters in a width of 7 get 2 blanks before and 1 after, so any text shorter than the width
// has its first position free for the mark.
std::string Centred(std::string_view text, std::size_t width) {
  const std::size_t lead = (width - text.size() + 1) / 2;
  std::string line(lead, ' ');
  line += text;
  line.append(width - text.size() - lead, ' ');
  return line;
}

bool LeftDown(const Mouse& mouse) { return (mouse.LastButtons() & 1) != 0; }

// An item as a screen reader says it: without its centring blanks and the
// separators' lines, a mark ">" as "(checked)".
std::string ItemInWords(std::string_view text) {
  constexpr char kLine = '\xC4';
  const bool marked = !text.empty() && text[0] == '>';
  std::string words;
  for (const char c : marked ? text.substr(1) : text) {
    if (c != kLine) words += c;
  }
  const std::size_t first = words.find_first_not_of(' ');
  if (first == std::string::npos) return marked ? "(checked)" : "";
  words = words.substr(first, words.find_last_not_of(' ') - first + 1);
  return marked ? words + " (checked)" : words;
}

// The next key, an extended key as its scan code (negated, so that it cannot
// be taken for a character).
int NextKey(platform::Platform& platform) {
  const platform::Keystroke key = platform::ReadKeystroke(platform);
  return key.extended ? -key.code : key.code;
}

}  // namespace

MenuBar::MenuBar(Toolkit& toolkit, int textColour, int backColour, std::span<const MenuTexts> menus)
    : toolkit_(toolkit), textColour_(textColour), backColour_(backColour) {
  Graphics& g = toolkit_.graphics;
  SavedDrawingState saved(g);
  g.SetTextStyle(TextFont::Default8x8, 1);
  const int cw = g.TextWidth("X");
  const int ch = g.TextHeight("X");
  const ViewPort view = g.GetViewSettings();
  bar_ = ViewRect{view.x1, view.y1, view.x2, view.y1 + ch + 3};

  int px = bar_.x1;
  for (const MenuTexts& texts : menus.first(std::min(menus.size(), kMaxMenus))) {
    Menu menu;
    menu.title = std::string(texts.title.substr(0, kTextMax));
    const int titleLength = static_cast<int>(menu.title.size());
    menu.titleRect = ViewRect{px + 4, bar_.y1 + 2, px + 4 + titleLength * cw + 1, bar_.y2};

    // Views in a local copy, so trimming leaves the caller's list alone. After the cut to
    // kMaxItems, empty texts at the end are dropped, while one between others keeps its row.
    std::vector<std::string_view> items(
        texts.items.begin(),
        texts.items.begin() + static_cast<std::ptrdiff_t>(std::min(texts.items.size(), kMaxItems)));
    while (!items.empty() && items.back().empty()) items.pop_back();
    // Starts from the title and takes in each text after its cut, so no text is longer than width,
    // as Centred needs.
    std::size_t width = menu.title.size();
    for (std::string_view& text : items) {
      text = text.substr(0, kTextMax);
      width = std::max(width, text.size());
    }
    const int top = bar_.y2 + 1;
    menu.dropRect = ViewRect{px, top, px + static_cast<int>(width) * cw + 6,
                             top + (ch + 1) * static_cast<int>(items.size()) + 2};
    for (std::size_t k = 0; k < items.size(); ++k) {
      const int y = top + 1 + static_cast<int>(k) * (ch + 1);
      menu.items.push_back(Centred(items[k], width));
      menu.itemRects.push_back(ViewRect{menu.dropRect.x1 + 4, y, menu.dropRect.x2 - 4, y + ch + 1});
    }
    menus_.push_back(std::move(menu));
    // Two characters of space and one pixel follow each title: at px 0, 4 characters of width 8
    // give a title rectangle from 4 to 37, and the next px is 49.
    px += (titleLength + 2) * cw + 1;
  }
}

// The checked lookup for the public getters; At does no check and needs a number from 1 to
// MenuCount().
const MenuBar::Menu* MenuBar::Find(int menu) const {
  if (menu < 1 || menu > MenuCount()) return nullptr;
  return &menus_[static_cast<std::size_t>(menu - 1)];
}

int MenuBar::ItemCount(int menu) const {
  const Menu* found = Find(menu);
  return found == nullptr ? 0 : static_cast<int>(found->items.size());
}

ViewRect MenuBar::TitleRect(int menu) const {
  const Menu* found = Find(menu);
  return found == nullptr ? ViewRect{} : found->titleRect;
}

ViewRect MenuBar::DropRect(int menu) const {
  const Menu* found = Find(menu);
  return found == nullptr ? ViewRect{} : found->dropRect;
}

ViewRect MenuBar::ItemRect(int menu, int item) const {
  // ItemCount gives 0 for an unknown menu, so this one test guards both At and the item index.
  if (item < 1 || item > ItemCount(menu)) return ViewRect{};
  return At(menu).itemRects[static_cast<std::size_t>(item - 1)];
}

std::string_view MenuBar::ItemText(int menu, int item) const {
  if (item < 1 || item > ItemCount(menu)) return {};
  return At(menu).items[static_cast<std::size_t>(item - 1)];
}

// Overwrites in place, so length and centring stay. A text that fills the width has no blank in
// front and would lose its first character, which ClearMark does not bring back.
void MenuBar::SetMark(int menu, int item) {
  if (item < 1 || item > ItemCount(menu)) return;
  std::string& text = At(menu).items[static_cast<std::size_t>(item - 1)];
  if (!text.empty()) text[0] = '>';
}

void MenuBar::ClearMark(int menu, int item) {
  if (item < 1 || item > ItemCount(menu)) return;
  std::string& text = At(menu).items[static_cast<std::size_t>(item - 1)];
  if (!text.empty()) text[0] = ' ';
}

void MenuBar::Draw() {
  Graphics& g = toolkit_.graphics;
  HiddenMouse hidden(toolkit_.mouse);
  SavedDrawingState saved(g);
  StartPlainDrawing(g);
  g.SetFillStyle(FillPattern::Solid, backColour_);
  g.Bar(bar_.x1, bar_.y1, bar_.x2, bar_.y2 - 1);
  g.SetColor(textColour_);
  g.Line(bar_.x1, bar_.y2, bar_.x2, bar_.y2);
  for (int menu = 1; menu <= MenuCount(); ++menu) DrawTitle(menu, false);
}

void MenuBar::DrawTitle(int menu, bool highlighted) {
  const Menu& m = At(menu);
  HiddenMouse hidden(toolkit_.mouse);
  DrawLabel(toolkit_.graphics, m.titleRect.x1, m.titleRect.y1, highlighted ? backColour_ : textColour_,
            highlighted ? textColour_ : backColour_, m.title);
}

// An item out of range draws nothing, which lets callers pass the -1 of no choice.
void MenuBar::DrawItem(int menu, int item, bool highlighted) {
  if (item < 1 || item > ItemCount(menu)) return;
  const Menu& m = At(menu);
  const ViewRect& r = m.itemRects[static_cast<std::size_t>(item - 1)];
  HiddenMouse hidden(toolkit_.mouse);
  DrawLabel(toolkit_.graphics, r.x1, r.y1, highlighted ? backColour_ : textColour_,
            highlighted ? textColour_ : backColour_, m.items[static_cast<std::size_t>(item - 1)]);
  if (highlighted) toolkit_.Describe(ItemInWords(m.items[static_cast<std::size_t>(item - 1)]));
}

void MenuBar::Open(int menu) {
  Graphics& g = toolkit_.graphics;
  Menu& m = At(menu);
  HiddenMouse hidden(toolkit_.mouse);
  DrawTitle(menu, true);
  const ViewRect& d = m.dropRect;
  // Taken before the first stroke of the pull-down; a second Open without a Close would save the
  // menu itself as the background.
  m.under = g.GetImage(d.x1, d.y1, d.x2, d.y2);
  g.SetFillStyle(FillPattern::Solid, backColour_);
  g.Bar(d.x1, d.y1, d.x2, d.y2);
  g.SetColor(textColour_);
  // Open at the top, where the pull-down meets the bar.
  g.Line(d.x1 + 1, d.y1, d.x1 + 1, d.y2 - 1);
  g.Line(d.x1 + 1, d.y2 - 1, d.x2 - 1, d.y2 - 1);
  g.Line(d.x2 - 1, d.y2 - 1, d.x2 - 1, d.y1);
  for (int item = 1; item <= ItemCount(menu); ++item) DrawItem(menu, item, false);
  toolkit_.Describe(m.title + " menu, " + std::to_string(ItemCount(menu)) +
                    " items (arrows and Enter choose, Esc leaves)");
}

void MenuBar::Close(int menu) {
  Menu& m = At(menu);
  HiddenMouse hidden(toolkit_.mouse);
  DrawTitle(menu, false);
  toolkit_.graphics.PutImage(m.dropRect.x1, m.dropRect.y1, m.under);
}

bool MenuBar::OnTitle(int menu, int x, int y) const {
  const ViewRect& t = At(menu).titleRect;
  return t.x1 <= x && x <= t.x2 && bar_.y1 <= y && y <= bar_.y2;
}

int MenuBar::TitleUnder(int x, int y) const {
  for (int menu = 1; menu <= MenuCount(); ++menu) {
    if (OnTitle(menu, x, y)) return menu;
  }
  return 0;
}

// 0 also comes back inside the pull-down, on its side margins and its top and bottom rows.
int MenuBar::ItemUnder(int menu, int x, int y) const {
  const Menu& m = At(menu);
  if (!(m.dropRect.x1 <= x && x <= m.dropRect.x2 && m.dropRect.y1 <= y && y <= m.dropRect.y2)) return 0;
  // Neighbouring rectangles share a row; the upper item takes it, as it is tested first.
  for (std::size_t k = 0; k < m.itemRects.size(); ++k) {
    const ViewRect& r = m.itemRects[k];
    if (r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2) return static_cast<int>(k) + 1;
  }
  return 0;
}

// Returns at once if the pointer is already outside. The reading that ended the wait stays in the
// Mouse, and TrackBar decides on it without reading again.
void MenuBar::WaitWhileHeld(const ViewRect& area) {
  Mouse& mouse = toolkit_.mouse;
  while (true) {
    mouse.ReadMouse();
    const int x = mouse.LastX();
    const int y = mouse.LastY();
    if (!LeftDown(mouse) || !(area.x1 <= x && x <= area.x2 && area.y1 <= y && y <= area.y2)) return;
    toolkit_.platform.WaitForInput(platform::kNoDeadline);
  }
}

bool MenuBar::TrackBar(int& menu, int& item) {
  Mouse& mouse = toolkit_.mouse;
  while (true) {
    mouse.ReadMouse();
    if (mouse.LastButtons() == 0) return false;
    const int title = TitleUnder(mouse.LastX(), mouse.LastY());
    if (title != 0) {
      menu = title;
      Open(title);
      const ViewRect& t = At(title).titleRect;
      WaitWhileHeld(ViewRect{t.x1, bar_.y1, t.x2, bar_.y2});
      const int x = mouse.LastX();
      const int y = mouse.LastY();
      // Still down means the pointer left the title: along the bar the search starts again,
      // anywhere else TrackItems takes over and closes the menu itself.
      if (LeftDown(mouse)) {
        if (bar_.y1 <= y && y <= bar_.y2) {
          Close(title);  // dragging along the bar
          continue;
        }
        TrackItems(title, item);
        return false;
      }
      if (OnTitle(title, x, y)) return true;  // released on its title: the menu stays open
      // Released and off the title in the same reading: the item there is taken at once. Off all
      // items, menu keeps its number and only item is -1, so a caller has to test item too.
      const int under = ItemUnder(title, x, y);
      item = under == 0 ? -1 : under;
      Close(title);
      return false;
    }
    if (item == -1) menu = -1;
    toolkit_.platform.WaitForInput(platform::kNoDeadline);
  }
}

void MenuBar::TrackItems(int menu, int& item) {
  Mouse& mouse = toolkit_.mouse;
  DrawItem(menu, item, false);
  while (true) {
    mouse.ReadMouse();
    if (!LeftDown(mouse)) break;
    const int under = ItemUnder(menu, mouse.LastX(), mouse.LastY());
    if (under != 0) {
      DrawItem(menu, under, true);
      // Holds the highlight until the pointer leaves the row or the button rises; the next pass
      // then looks at the new place without waiting for input first.
      WaitWhileHeld(ItemRect(menu, under));
      DrawItem(menu, under, false);
      continue;
    }
    toolkit_.platform.WaitForInput(platform::kNoDeadline);
  }
  // Uses the reading in which the button was up, so the place of release decides, not the last
  // highlighted item.
  const int under = ItemUnder(menu, mouse.LastX(), mouse.LastY());
  item = under == 0 ? -1 : under;
  Close(menu);
}

// Expects menu to be open already. Left, Right, Enter and Escape return with it still open for Run
// to close; Bar and Mouse return with it closed.
MenuBar::OpenEnd MenuBar::RunOpenMenu(int menu, int& item) {
  Mouse& mouse = toolkit_.mouse;
  platform::Platform& platform = toolkit_.platform;
  const int count = ItemCount(menu);
  item = count == 0 ? -1 : 1;
  DrawItem(menu, item, true);
  const auto highlight = [&](int next) {
    DrawItem(menu, item, false);
    item = next;
    DrawItem(menu, item, true);
  };
  const auto move = [&](int d) {
    // Wraps at both ends: of 5 items, -1 from item 1 gives (1 - 1 - 1 + 5) % 5 + 1 = 5, and +1
    // from item 5 gives 1. The test keeps an empty menu from dividing by zero.
    if (count != 0) highlight((item + d - 1 + count) % count + 1);
  };
  // The open menu follows the pointer: a move onto an item highlights it, as
  // the arrow keys do; a pointer that stays put leaves the keys' choice alone.
  Point pointer{mouse.LastX(), mouse.LastY()};
  while (true) {
    mouse.ReadMouse();
    const Point now{mouse.LastX(), mouse.LastY()};
    if (now.x != pointer.x || now.y != pointer.y) {
      pointer = now;
      const int under = ItemUnder(menu, now.x, now.y);
      if (under != 0 && under != item) highlight(under);
    }
    if (LeftDown(mouse)) {
      const int y = mouse.LastY();
      if (bar_.y1 <= y && y <= bar_.y2) {
        Close(menu);
        return OpenEnd::Bar;
      }
      TrackItems(menu, item);
      return OpenEnd::Mouse;
    }
    if (!platform.KeyPressed()) {
      platform.WaitForInput(platform::kNoDeadline);
      continue;
    }
    using namespace platform::key;
    switch (NextKey(platform)) {
      case -kScanUp:
        move(-1);
        break;
      case -kScanDown:
        move(+1);
        break;
      case -kScanLeft:
        return OpenEnd::Left;
      case -kScanRight:
        return OpenEnd::Right;
      case kEnter:
        return OpenEnd::Enter;
      case kEsc:
        return OpenEnd::Escape;
      default:
        break;
    }
  }
}

void MenuBar::Select(int& menu, int& item) {
  toolkit_.mouse.ReadMouse();
  const Point press{toolkit_.mouse.LastX(), toolkit_.mouse.LastY()};
  Run(menu, item, LeftDown(toolkit_.mouse) ? &press : nullptr);
}

void MenuBar::SelectWithMouse(int& menu, int& item, int x, int y) {
  const Point press{x, y};
  // The press is passed even if the button is up by now, which keeps Run out of keyboard mode.
  Run(menu, item, &press);
}

void MenuBar::Run(int& menu, int& item, const Point* pressAt) {
  menu = -1;
  item = -1;
  if (menus_.empty()) return;
  Graphics& g = toolkit_.graphics;
  Mouse& mouse = toolkit_.mouse;
  SavedDrawingState saved(g);
  const WaitingForUser waiting(toolkit_);
  StartPlainDrawing(g);
  g.SetFillStyle(FillPattern::Solid, backColour_);
  Image barImage;
  {
    HiddenMouse hidden(mouse);
    barImage = g.GetImage(bar_.x1, bar_.y1, bar_.x2, bar_.y2);
  }
  Draw();

  mouse.ReadMouse();
  bool open = false;
  // A held button tracks along the bar; a press already released opens the title under it or ends
  // the run; without a press the keyboard starts at menu 1.
  if (pressAt != nullptr && LeftDown(mouse)) {
    open = TrackBar(menu, item);
  } else if (pressAt != nullptr) {
    menu = TitleUnder(pressAt->x, pressAt->y);
    open = menu != 0;
    if (open) Open(menu);
    if (!open) menu = -1;
  } else {
    menu = 1;
    Open(menu);
    open = true;
  }
  while (open) {
    switch (RunOpenMenu(menu, item)) {
      case OpenEnd::Enter:
        Close(menu);
        open = false;
        break;
      case OpenEnd::Escape:
        Close(menu);
        menu = -1;
        item = -1;
        open = false;
        break;
      case OpenEnd::Left:
        // Closed before the next one opens, as neighbouring pull-downs can overlap and the new one
        // would save part of the old. Of 4 menus, left from 1 gives (1 - 2 + 4) % 4 + 1 = 4; right
        // from 4 gives 1.
        Close(menu);
        menu = (menu - 2 + MenuCount()) % MenuCount() + 1;
        Open(menu);
        break;
      case OpenEnd::Right:
        Close(menu);
        menu = menu % MenuCount() + 1;
        Open(menu);
        break;
      case OpenEnd::Bar:
        open = TrackBar(menu, item);
        break;
      case OpenEnd::Mouse:
        open = false;
        break;
    }
  }
  {
    HiddenMouse hidden(mouse);
    g.PutImage(bar_.x1, bar_.y1, barImage);
  }
  // A button still held here could look like a new press to the caller.
  WaitUntilNoButton(toolkit_);
}

}  // namespace quorix::gui
