#pragma once

#include <optional>
#include <string>
#include <utility>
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

  // When a step cannot be carried out now, each returns nothing to do and
  // TakeOutOfStep then says what stands in its way.
  Resolved Resolve(const ChooseMenu& menu, int line);
  Resolved Resolve(const PickLine& pick, int line);
  Resolved Resolve(const HandleFloppy& floppy, int line);
  Resolved Resolve(const RightClick& click, int line);
  Resolved Resolve(const TurnToPage& turn, int line);
  // A message or trace box waits to be closed.
  bool BoxWaits() const;
  // Once, after a Resolve that could not carry its step out. Kept, not
  // thrown: the page runs without catching exceptions.
  std::optional<std::string> TakeOutOfStep() { return std::exchange(outOfStep_, std::nullopt); }

 private:
  // What keeps the desktop from the hand (a box, a list, a menu), after what.
  std::optional<std::string> DesktopObstacle(const char* what) const;
  Resolved OutOfStep(std::string why);

  shell::Shell& shell_;
  const ScreenWatch& watch_;
  // A @pick turning pages goes forward first, then back.
  int pickLine_ = 0;
  bool pickBackward_ = false;
  std::optional<std::string> outOfStep_;
};

}  // namespace quorix::script
