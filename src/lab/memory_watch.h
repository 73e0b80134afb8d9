#pragma once

#include <string_view>

#include "memory/memory.h"

namespace quorix::fsys {
class FileSystem;
}
namespace quorix::virus {
class Observation;
}

namespace quorix {

// Answers main memory's questions from the layers above it: whether a name is
// the planted virus's, and whether the watch guard lets a program stay
// resident (through the write guard every writer uses).
class LabMemoryWatch : public memory::MemoryWatch {
 public:
  LabMemoryWatch(const virus::Observation& virus, fsys::FileSystem& fs) : virus_(virus), fs_(fs) {}
  bool IsVirusName(std::string_view name) override;
  bool RefusesToStayResident(std::string_view loader) override;

 private:
  const virus::Observation& virus_;
  fsys::FileSystem& fs_;
};

}  // namespace quorix
