#pragma once

namespace quorix {
class Lab;
}

namespace quorix::memory {

// The main memory: the programs loaded, resident or running.
class Memory {
 public:
  explicit Memory(Lab& lab) : lab_(lab) {}

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::memory
