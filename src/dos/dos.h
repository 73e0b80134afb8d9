#pragma once

namespace quorix {
class Lab;
}

namespace quorix::dos {

// The simulated DOS: interpreter, commands, boot and programs.
class Dos {
 public:
  explicit Dos(Lab& lab) : lab_(lab) {}

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::dos
