/*
 * Turns one named step of a script into mouse actions, worked out from what the shell shows at
 * that moment. Each Resolve overload checks that the step can be carried out now, reads the
 * positions from the live widgets and returns the input with a flag that tells whether it
 * completes the step. Only a pick from a list of several pages returns false: the same step is
 * then resolved again on the next page, with pickLine_ and pickBackward_ carrying the search
 * across the calls. A step that cannot be done leaves through OutOfStep, which keeps the reason in
 * outOfStep_.
 */
#include "app/script/step_resolver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "app/script/screen_watch.h"
#include "gui/labelled_sprite.h"
#include "gui/menu_bar.h"
#include "gui/paged_text_window.h"
#include "gui/selection_list.h"
#include "platform/cp437.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/layout.h"
#include "shell/menu_table.h"
#include "shell/shell.h"

namespace quorix::script {
namespace {

constexpr char kBoxLine = '\xC4';  // the Help menu's separators draw their lines with it
// A place of the desktop where nothing is drawn that a click could hit.
constexpr gui::Point kEmptyDesktop{545, 222};

// Blanks at both ends and inner runs of blanks count as one, case does not count.
std::string Normalised(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ') {
      // A blank is only remembered here and written before the next character, so none is left at
      // either end: "  Boot   Sector " gives "boot sector".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    // The cast matters for code page 437 letters above 127, which would be negative as a signed
    // char and are not valid input for tolower.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string WithoutBoxLines(std::string_view text) {
  std::string out(text);
  std::erase(out, kBoxLine);
  return out;
}

// Halves are cut off: edges 10 and 13 give 11.
gui::Point Centre(const gui::ViewRect& r) { return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}; }

MouseAction Drag(gui::Point from, gui::Point to) {
  return MouseAction{MouseAction::Kind::Drag, from.x, from.y, to.x, to.y, 1};
}

MouseAction Click(gui::Point at, std::uint8_t button = 1) {
  return MouseAction{MouseAction::Kind::Click, at.x, at.y, 0, 0, button};
}

std::string Shown(std::string_view cp437) { return "\"" + platform::Cp437ToUtf8(cp437) + "\""; }

// A check box line "[X] Stealth" answers to "Stealth" too, and a directory's
// line "SUB            (DIR)" to its name.
bool LineMatches(std::string_view line, const std::string& wanted) {
  // Only the line is normalised here; the caller must pass `wanted` through Normalised first.
  const std::string text = Normalised(line);
  if (text.empty()) return false;
  if (text == wanted || text == wanted + " (dir)") return true;
  // "[X] Stealth" has become "[x] stealth", so the name starts at index 4. An unticked "[ ]" keeps
  // its single inner blank, and the bracket stays at index 2. The size test comes first so that
  // the indexing stays within the text.
  return text.size() > 4 && text[0] == '[' && text[2] == ']' && text.substr(4) == wanted;
}

std::string ListedLines(const gui::SelectionList::Lines& lines) {
  std::string listed;
  for (const std::string& line : lines) {
    const std::string_view text = gui::WithoutTrailingBlanks(line);
    if (text.empty()) continue;
    listed += (listed.empty() ? "" : " | ") + platform::Cp437ToUtf8(text);
  }
  return listed;
}

}  // namespace

bool StepResolver::BoxWaits() const { return watch_.BoxShown(); }

// The result holds no input, so the reason in outOfStep_ is what tells a failure from a step that
// needs no clicks.
Resolved StepResolver::OutOfStep(std::string why) {
  outOfStep_ = std::move(why);
  return {};
}

// An empty optional means the way is free; otherwise the text is the complete message, `what`
// followed by the obstacle.
std::optional<std::string> StepResolver::DesktopObstacle(const char* what) const {
  if (watch_.AtDesktop()) return std::nullopt;
  return std::string(what) + ": " + std::string(watch_.Obstacle());
}

Resolved StepResolver::Resolve(const ChooseMenu& menu, int /*line*/) {
  const std::string title = Normalised(platform::Utf8ToCp437(menu.title));
  const auto titles = shell::kMenuTitles;
  const auto found =
      std::find_if(titles.begin(), titles.end(), [&](std::string_view t) { return Normalised(t) == title; });
  if (found == titles.end()) {
    return OutOfStep("no menu \"" + menu.title +
                     "\" on the menu bar (QUORIX, State, Virus, Settings, Info, Help)");
  }
  // Menus count from 1 while the titles are indexed from 0: the title at index 1 is menu 2.
  const int number = static_cast<int>(found - titles.begin()) + 1;
  const std::string item = Normalised(platform::Utf8ToCp437(menu.item));
  const shell::MenuItem* chosen = nullptr;
  std::string items;
  for (const shell::MenuItem& entry : shell::MenuItems()) {
    if (entry.menu != number) continue;
    const std::string text = Normalised(WithoutBoxLines(entry.text));
    // The names are gathered for the error message, so the loop runs on after a match; the null
    // test keeps the first of two equal items.
    items += (items.empty() ? "" : ", ") + text;
    if (text == item && chosen == nullptr) chosen = &entry;
  }
  if (chosen == nullptr) {
    return OutOfStep("no item \"" + menu.item + "\" in the menu " + std::string(*found) + " (" + items + ")");
  }
  // Checked after the names, so a misspelt menu or item is reported even while something covers
  // the desktop.
  if (auto why = DesktopObstacle("the menu bar cannot be reached")) return OutOfStep(std::move(*why));
  const gui::MenuBar& bar = shell_.menuBar();
  // One drag does it all: pressed on the title, released on the item. The item is found by its own
  // number, not by its place in the loop.
  return Resolved{{Drag(Centre(bar.TitleRect(number)), Centre(bar.ItemRect(number, chosen->number)))}, true};
}

Resolved StepResolver::Resolve(const PickLine& pick, int line) {
  const auto& shown = watch_.ShownList();
  if (!shown) return OutOfStep("no selection list is shown to pick " + Shown(pick.text) + " from");
  // Another script line starts a new search, forward first; the same line goes on in the direction
  // it had.
  if (pickLine_ != line) {
    pickLine_ = line;
    pickBackward_ = false;
  }
  const gui::SelectionList& list = shell_.selectionList();
  const std::string wanted = Normalised(pick.text);
  for (int number = 1; number <= gui::SelectionList::kLines; ++number) {
    if (LineMatches((*shown)[static_cast<std::size_t>(number - 1)], wanted)) {
      // Script lines count from 1, so 0 matches none, and the same step starts afresh if it is
      // resolved again later.
      pickLine_ = 0;
      return Resolved{{Click(Centre(list.LineRect(number)))}, true};
    }
  }
  // Not on this page: on through "more..." at the bottom, then back through the one at the top.
  const auto isMore = [&](int number) {
    return gui::WithoutTrailingBlanks((*shown)[static_cast<std::size_t>(number - 1)]) ==
           gui::SelectionList::kMore;
  };
  if (!pickBackward_ && isMore(gui::SelectionList::kLines)) {
    return Resolved{{Click(Centre(list.LineRect(gui::SelectionList::kLines)))}, false};
  }
  // Once set, the forward branch is closed for this search; without it the pick would swing
  // between the last two pages for ever. Opened on page 2 of 3, the search reads 2, 3, 2, 1 and
  // then gives up.
  pickBackward_ = true;
  if (isMore(1)) return Resolved{{Click(Centre(list.LineRect(1)))}, false};
  pickLine_ = 0;
  return OutOfStep("no line " + Shown(pick.text) + " in the list, which shows: " + ListedLines(*shown));
}

Resolved StepResolver::Resolve(const HandleFloppy& floppy, int /*line*/) {
  using Kind = HandleFloppy::Kind;
  const shell::Desktop& desktop = shell_.desktop();
  const int inserted = desktop.InsertedFloppy();
  const char* what = floppy.kind == Kind::Insert    ? "the floppy cannot be inserted"
                     : floppy.kind == Kind::Eject   ? "the floppy cannot be ejected"
                     : floppy.kind == Kind::Protect ? "the floppy's write protection cannot be switched"
                                                    : "the virus cannot be planted";
  if (auto why = DesktopObstacle(what)) return OutOfStep(std::move(*why));
  const auto noFloppies = [&] { return OutOfStep(std::string(what) + ": the desktop shows no floppies"); };
  switch (floppy.kind) {
    case Kind::Insert: {
      if (inserted != 0) {
        return OutOfStep("floppy " + std::to_string(floppy.floppy) + " cannot be inserted: floppy " +
                         std::to_string(inserted) + " is in drive A: (@eject it first)");
      }
      const gui::LabelledSprite* disk = desktop.Floppy(floppy.floppy);
      if (disk == nullptr) return noFloppies();
      const gui::HotRect& box = shell::layout::kComputerBox;
      return Resolved{{Drag({disk->X(), disk->Y()}, {box.x, box.y})}, true};
    }
    case Kind::Eject: {
      if (inserted == 0) return OutOfStep("nothing to eject: drive A: is empty");
      const gui::LabelledSprite* disk = desktop.Floppy(inserted);
      if (disk == nullptr) return noFloppies();
      // The step names no floppy, so the one in the drive decides which home place the drag ends
      // at.
      return Resolved{{Drag({disk->X(), disk->Y()}, shell::layout::FloppyHome(inserted))}, true};
    }
    case Kind::Protect: {
      // Inside the few pixels at the upper right that switch the protection.
      const gui::LabelledSprite* disk = desktop.Floppy(floppy.floppy);
      if (disk == nullptr) return noFloppies();
      // X() and Y() are the sprite's centre. A disk 32 by 32 at (100, 200) is clicked at (114,
      // 186), two pixels in from its corner.
      return Resolved{{Click({disk->X() + disk->W() / 2 - 2, disk->Y() - disk->H() / 2 + 2})}, true};
    }
    case Kind::Plant: {
      const gui::LabelledSprite* picture = desktop.VirusPicture();
      if (picture == nullptr) return OutOfStep(std::string(what) + ": the desktop shows no virus picture");
      const gui::LabelledSprite* disk = desktop.Floppy(floppy.floppy);
      if (disk == nullptr) return noFloppies();
      return Resolved{{Drag({picture->X(), picture->Y()}, {disk->X(), disk->Y()})}, true};
    }
  }
  // Reached only with a kind outside the enumeration, as each case returns.
  return {};
}

Resolved StepResolver::Resolve(const RightClick& click, int /*line*/) {
  using Place = RightClick::Place;
  if (auto why = DesktopObstacle("no help for a right click now")) return OutOfStep(std::move(*why));
  const shell::Desktop& desktop = shell_.desktop();
  gui::Point at = kEmptyDesktop;
  if (click.place == Place::Virus && desktop.VirusPicture() != nullptr) {
    at = {desktop.VirusPicture()->X(), desktop.VirusPicture()->Y()};
  } else if (click.place == Place::Floppy && desktop.Floppy(click.floppy) != nullptr) {
    at = {desktop.Floppy(click.floppy)->X(), desktop.Floppy(click.floppy)->Y()};
  } else if (click.place == Place::Computer) {
    at = {shell::layout::kComputerBox.x, shell::layout::kComputerBox.y};
  } else if (click.place != Place::Desktop) {
    // A virus picture or floppy that is not there fails its own branch above and ends here, so the
    // click never falls on the empty desktop instead.
    return OutOfStep("the desktop does not show that place yet");
  }
  return Resolved{{Click(at, 2)}, true};
}

// The window's D or U button, once for each page between the one it shows and the one asked for.
Resolved StepResolver::Resolve(const TurnToPage& turn, int /*line*/) {
  const bool info = turn.window == ShowWindowPage::Window::Info;
  const char* name = info ? "the Info window" : "the Help window";
  if (auto why = DesktopObstacle(info ? "the Info window's page cannot be turned"
                                      : "the Help window's page cannot be turned"))
    return OutOfStep(std::move(*why));
  const gui::PagedTextWindow& window = info ? shell_.info().Window() : shell_.help().Window();
  const int shown = info ? shell_.info().ShownNumber() : shell_.help().ShownNumber();
  const int count = info ? shell_.info().PageCount() : shell_.help().PageCount();
  if (!window.Visible() || shown == 0) return OutOfStep(std::string(name) + " is not shown");
  if (turn.page > count) {
    return OutOfStep(std::string(name) + " has no page " + std::to_string(turn.page) + ": it has " +
                     std::to_string(count));
  }
  const gui::HotRect& button = turn.page > shown ? window.DownButton() : window.UpButton();
  Resolved resolved{{}, true};
  // From page 2 to page 5 this gives three clicks on the down button. If the page is already shown
  // there are none, and the step still counts as complete.
  for (int i = 0; i < std::abs(turn.page - shown); ++i) resolved.input.push_back(Click({button.x, button.y}));
  return resolved;
}

}  // namespace quorix::script
