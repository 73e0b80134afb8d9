#pragma once

#include <string>

#include "fsys/write_request.h"

namespace quorix::fsys {

// The resident watch guard as every writer meets it: it examines a write
// (it may ask the user) and answers true when it refuses. The file system
// owns this seam; the tools fill it in.
class WriteWatch {
 public:
  virtual ~WriteWatch() = default;
  virtual bool WatchCheck(WriteKind kind, const std::string& target) = 0;
};

}  // namespace quorix::fsys
