#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/graphics.h"
#include "gui/view_rect.h"

namespace quorix::gui {

struct Toolkit;

// The texts of one pull-down: its title on the bar and its items in order.
struct MenuTexts {
  std::string_view title;
  std::vector<std::string_view> items;
};

// The one line at the top of the screen with its pull-down menus. Menus and
// items are numbered from 1 in the order given; -1 is no choice.
//
// Geometry in the 8 x 8 font (character width and height 8): the bar spans
// the active viewport's width with height 12; a pull-down hangs from the bar
// under its title, its items centred in the width of the longest text.
class MenuBar {
 public:
  static constexpr std::size_t kMaxMenus = 10;
  static constexpr std::size_t kMaxItems = 14;
  static constexpr std::size_t kTextMax = 22;

  // Built on the active viewport; texts beyond the limits are dropped
  // or cut. Nothing is drawn. The highlight is the two colours swapped.
  MenuBar(Toolkit& toolkit, int textColour, int backColour, std::span<const MenuTexts> menus);

  void Draw();  // the bar with all titles
  // One complete interaction: with the mouse when the left button is down
  // now, else with the keyboard. The screen is left as it was found.
  void Select(int& menu, int& item);
  // Mouse mode for a press seen at (x, y), which may be released already: a
  // quick click on a title leaves its menu open, as a release there does.
  void SelectWithMouse(int& menu, int& item, int x, int y);

  // ">" or a blank in the first position of the item text (a centring blank
  // for every item that is ever marked); seen the next time the menu opens.
  void SetMark(int menu, int item);
  void ClearMark(int menu, int item);

  int MenuCount() const { return static_cast<int>(menus_.size()); }
  int ItemCount(int menu) const;
  ViewRect Bar() const { return bar_; }
  ViewRect TitleRect(int menu) const;
  ViewRect DropRect(int menu) const;
  ViewRect ItemRect(int menu, int item) const;
  // The item as the pull-down shows it, centring blanks included.
  std::string_view ItemText(int menu, int item) const;

 private:
  struct Menu {
    std::string title;
    ViewRect titleRect;
    std::vector<std::string> items;  // item k at index k - 1
    std::vector<ViewRect> itemRects;
    ViewRect dropRect;
    Image under;  // the screen under the open pull-down
  };
  // How the open pull-down's own loop ended.
  enum class OpenEnd { Enter, Escape, Left, Right, Bar, Mouse };

  const Menu* Find(int menu) const;
  Menu& At(int menu) { return menus_[static_cast<std::size_t>(menu - 1)]; }
  const Menu& At(int menu) const { return menus_[static_cast<std::size_t>(menu - 1)]; }
  void DrawTitle(int menu, bool highlighted);
  void DrawItem(int menu, int item, bool highlighted);
  void Open(int menu);
  void Close(int menu);
  bool OnTitle(int menu, int x, int y) const;  // the title's x range, the whole bar height
  int TitleUnder(int x, int y) const;          // 0 for none
  int ItemUnder(int menu, int x, int y) const;
  // Mouse mode along the bar with the left button down; true when it left a
  // menu open with no button down (released on its title).
  bool TrackBar(int& menu, int& item);
  // The button is down with the menu open: the item follows the pointer.
  void TrackItems(int menu, int& item);
  OpenEnd RunOpenMenu(int menu, int& item);
  void WaitWhileHeld(const ViewRect& area);
  // Select; pressAt is the press of mouse mode, none for keyboard mode.
  void Run(int& menu, int& item, const Point* pressAt);

  Toolkit& toolkit_;
  int textColour_, backColour_;
  ViewRect bar_;
  std::vector<Menu> menus_;
};

}  // namespace quorix::gui
