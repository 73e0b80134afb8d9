/*
 * Builds the user interface's parts on one lab, ties them to the lab's notifications and console
 * input, and unties them again at the end. The parts hold references to each other and to the
 * shell, so the order of construction matters.
 */
#include "shell/shell.h"

#include "gui/menu_bar.h"
#include "gui/paged_text_window.h"
#include "gui/selection_list.h"
#include "lab/lab.h"
#include "lab/lab_file/laboratory_state.h"
#include "platform/text_output.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/input_routing.h"
#include "shell/menu_table.h"
#include "shell/virus_desk.h"

namespace quorix::shell {
namespace {

// Black text on light grey, for the menu bar and the list alike.
constexpr int kMenuText = 1;
constexpr int kMenuBack = 2;
constexpr int kListX = 30;
constexpr int kListY = 11;
// Both windows: text colour 3 on 2, side by side in the bottom third.
constexpr int kWindowText = 3;
constexpr int kWindowBack = 2;

std::unique_ptr<gui::PagedTextWindow> MakeHelpWindow(Lab& lab) {
  // Sizes follow the screen: with maxX 639 and maxY 479 the window runs from 319, 319 to 637, 477.
  // Multiplying by 2 before dividing by 3 loses less to rounding.
  const int maxX = lab.graphics.MaxX(), maxY = lab.graphics.MaxY();
  return std::make_unique<gui::PagedTextWindow>(lab.toolkit, maxX / 2, 2 * maxY / 3, maxX - 2, maxY - 2,
                                                kWindowText, kWindowBack, "Help");
}

std::unique_ptr<gui::PagedTextWindow> MakeInfoWindow(Lab& lab) {
  // On the same 639 by 479 limits this gives 2, 319 to 314, 477, which leaves a gap before the
  // Help window's left edge at 319.
  const int maxX = lab.graphics.MaxX(), maxY = lab.graphics.MaxY();
  return std::make_unique<gui::PagedTextWindow>(lab.toolkit, 2, 2 * maxY / 3, maxX / 2 - 5, maxY - 2,
                                                kWindowText, kWindowBack, "Info");
}

}  // namespace

// Members are initialised in the order the class declares them, so both windows must be declared
// before the contents that dereference them. Desktop and InputRouting receive the shell while
// later members are still null.
Shell::Shell(Lab& laboratory)
    : lab(laboratory),
      viruses_(std::make_unique<VirusDesk>(lab)),
      menuBar_(std::make_unique<gui::MenuBar>(lab.toolkit, kMenuText, kMenuBack, MenuBarTexts())),
      selectionList_(std::make_unique<gui::SelectionList>(lab.toolkit, kMenuText, kMenuBack, kListX, kListY)),
      desktop_(std::make_unique<Desktop>(*this)),
      helpWindow_(MakeHelpWindow(lab)),
      infoWindow_(MakeInfoWindow(lab)),
      help_(std::make_unique<HelpWindowContents>(lab, *helpWindow_)),
      info_(std::make_unique<InfoWindowContents>(lab, *infoWindow_, platform::StandardError())),
      input_(std::make_unique<InputRouting>(*this)) {
  // Connected only here, when every member exists, so no notification can reach a half-built
  // shell.
  lab.notify().AddListener(*desktop_);
  lab.notify().AddListener(*info_);
  lab.console().ConnectRouter(input_.get());
}

// Runs before the members are destroyed, so the lab is left with no reference to a dead listener.
Shell::~Shell() {
  lab.notify().RemoveListener(*info_);
  lab.notify().RemoveListener(*desktop_);
  // Unhooks only its own router; one that was connected later by someone else stays.
  if (lab.console().Router() == input_.get()) lab.console().ConnectRouter(nullptr);
}

}  // namespace quorix::shell
