#include "shell/shell.h"

#include "gui/menu_bar.h"
#include "gui/selection_list.h"
#include "lab/lab.h"
#include "shell/desktop.h"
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

}  // namespace

Shell::Shell(Lab& lab)
    : lab(lab),
      viruses_(std::make_unique<VirusDesk>(lab)),
      menuBar_(std::make_unique<gui::MenuBar>(lab.toolkit, kMenuText, kMenuBack, MenuBarTexts())),
      selectionList_(std::make_unique<gui::SelectionList>(lab.toolkit, kMenuText, kMenuBack, kListX, kListY)),
      desktop_(std::make_unique<Desktop>(*this)),
      input_(std::make_unique<InputRouting>(*this)) {
  lab.notify().AddListener(*desktop_);
  lab.console().ConnectRouter(input_.get());
}

Shell::~Shell() {
  lab.notify().RemoveListener(*desktop_);
  if (lab.console().Router() == input_.get()) lab.console().ConnectRouter(nullptr);
}

}  // namespace quorix::shell
