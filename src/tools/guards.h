#pragma once

namespace quorix {
class Lab;
}

namespace quorix::tools {

// The resident anti-virus guards.
class Guards {
 public:
  explicit Guards(Lab& lab) : lab_(lab) {}

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::tools
