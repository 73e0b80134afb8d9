#pragma once

#include <memory>

namespace quorix {
class Lab;
}
namespace quorix::gui {
class MenuBar;
class SelectionList;
}  // namespace quorix::gui

namespace quorix::shell {

class Desktop;
class InputRouting;
class VirusDesk;

// The laboratory's user interface on one lab: the menu bar, the selection
// list, the desktop that draws the machine and answers its notifications,
// the one routine that serves menus, desktop clicks and help whenever the
// program waits for the user, and the shell's way to the viruses. It listens
// to the lab from construction to destruction.
class Shell {
 public:
  explicit Shell(Lab& lab);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Lab& lab;
  Desktop& desktop() { return *desktop_; }
  InputRouting& input() { return *input_; }
  gui::MenuBar& menuBar() { return *menuBar_; }
  gui::SelectionList& selectionList() { return *selectionList_; }
  VirusDesk& viruses() { return *viruses_; }

 private:
  std::unique_ptr<VirusDesk> viruses_;
  std::unique_ptr<gui::MenuBar> menuBar_;
  std::unique_ptr<gui::SelectionList> selectionList_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<InputRouting> input_;
};

}  // namespace quorix::shell
