#pragma once

#include <memory>

#include "shell/session.h"

namespace quorix {
class Lab;
}
namespace quorix::gui {
class MenuBar;
class PagedTextWindow;
class SelectionList;
}  // namespace quorix::gui

namespace quorix::labfile {
struct LaboratoryState;
}

namespace quorix::shell {

class Desktop;
class HelpWindowContents;
class InfoWindowContents;
class InputRouting;
class VirusDesk;

// The laboratory's user interface on one lab: the menu bar, the selection
// list, the desktop that draws the machine and answers its notifications,
// the Help and Info windows with their contents (the Info window follows the
// notifications too), the one routine that serves menus, desktop clicks and
// help whenever the program waits for the user, and the shell's way to the
// viruses. It listens to the lab from construction to destruction.
class Shell {
 public:
  explicit Shell(Lab& laboratory);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Lab& lab;
  Session session;
  // A laboratory read and checked, opened once the running work has unwound.
  std::unique_ptr<labfile::LaboratoryState> laboratoryToOpen;
  Desktop& desktop() { return *desktop_; }
  InputRouting& input() { return *input_; }
  gui::MenuBar& menuBar() { return *menuBar_; }
  gui::SelectionList& selectionList() { return *selectionList_; }
  VirusDesk& viruses() { return *viruses_; }
  // At the lower right and the lower left; neither is drawn until it shows a page.
  gui::PagedTextWindow& helpWindow() { return *helpWindow_; }
  gui::PagedTextWindow& infoWindow() { return *infoWindow_; }
  HelpWindowContents& help() { return *help_; }
  InfoWindowContents& info() { return *info_; }

 private:
  std::unique_ptr<VirusDesk> viruses_;
  std::unique_ptr<gui::MenuBar> menuBar_;
  std::unique_ptr<gui::SelectionList> selectionList_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<gui::PagedTextWindow> helpWindow_;
  std::unique_ptr<gui::PagedTextWindow> infoWindow_;
  std::unique_ptr<HelpWindowContents> help_;
  std::unique_ptr<InfoWindowContents> info_;
  std::unique_ptr<InputRouting> input_;
};

}  // namespace quorix::shell
