#pragma once

#include <memory>

namespace quorix {
class Lab;
}

namespace quorix::shell {

class Desktop;
class InputRouting;

// The laboratory's user interface on one lab: the desktop that draws the
// machine and answers its notifications, and the one routine that serves
// menus, desktop clicks and help whenever the program waits for the user.
// It listens to the lab from construction to destruction.
class Shell {
 public:
  explicit Shell(Lab& lab);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Lab& lab;
  Desktop& desktop() { return *desktop_; }
  InputRouting& input() { return *input_; }

 private:
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<InputRouting> input_;
};

}  // namespace quorix::shell
