#pragma once

#include <vector>

#include "app/script/script_step.h"

namespace quorix::shell {
class Shell;
}

namespace quorix::script {

class ScreenWatch;

// A named step worked out into what a user would do with the keyboard and
// the mouse, from the program's own tables (the menu table and the bar's
// places, the desktop's places, the list on screen) as they are now.
struct Resolved {
  std::vector<Action> input;  // keys and mouse steps only
  // False while a @pick still turns the list's pages: the step is worked
  // out again when the next page shows.
  bool done = true;
};

class StepResolver {
 public:
  StepResolver(shell::Shell& shell, const ScreenWatch& watch) : shell_(shell), watch_(watch) {}

  // Each throws OutOfSync, naming the line, when the step cannot be carried out now.
  Resolved Resolve(const ChooseMenu& menu, int line);
  Resolved Resolve(const PickLine& pick, int line);
  Resolved Resolve(const HandleFloppy& floppy, int line);
  Resolved Resolve(const RightClick& click, int line);
  Resolved Resolve(const TurnToPage& turn, int line);
  // A message or trace box waits to be closed.
  bool BoxWaits() const;

 private:
  void RequireDesktop(int line, const char* what) const;

  shell::Shell& shell_;
  const ScreenWatch& watch_;
  // A @pick turning pages goes forward first, then back.
  int pickLine_ = 0;
  bool pickBackward_ = false;
};

}  // namespace quorix::script
