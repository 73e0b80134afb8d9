#pragma once

namespace quorix {
class Lab;
}

namespace quorix::virus {

// The virus engine: what is planted, resident and active.
class Engine {
 public:
  explicit Engine(Lab& lab) : lab_(lab) {}

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::virus
