#pragma once

namespace quorix {
class Lab;
}

namespace quorix::fsys {

// The simulated disks, the drive table and the file-system state.
class FileSystem {
 public:
  explicit FileSystem(Lab& lab) : lab_(lab) {}

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::fsys
