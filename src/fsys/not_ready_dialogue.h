#pragma once

#include <string>

namespace quorix::fsys {

// The question put to the user when a drive holds no disk. The file system
// flashes the drive's light and decides what the answer means; whoever owns
// the console shows the question and reads the answer.
class NotReadyDialogue {
 public:
  virtual ~NotReadyDialogue() = default;
  // Shows "Not ready error reading drive X" and "Abort, Retry, Ignore? " and
  // returns the line typed (empty when a pending event ended the input).
  virtual std::string Ask(char letter) = 0;
};

}  // namespace quorix::fsys
