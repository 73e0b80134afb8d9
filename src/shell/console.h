#pragma once

namespace quorix {
class Lab;
}

namespace quorix::shell {

// The console window with the shell's own ReadLine.
class Console {
 public:
  explicit Console(Lab& lab) : lab_(lab) {}

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::shell
