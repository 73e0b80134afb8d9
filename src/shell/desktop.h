#pragma once

namespace quorix {
class Lab;
}

namespace quorix::shell {

// The desktop: computer, drives, floppies and virus picture.
class Desktop {
 public:
  explicit Desktop(Lab& lab) : lab_(lab) {}

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::shell
