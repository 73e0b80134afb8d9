#pragma once

#include <stdexcept>
#include <string>

namespace quorix::script {

// A script that cannot go on: a malformed line, or a directive that failed.
// The message names the script line.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("script line " + std::to_string(line) + ": " + message) {}
};

}  // namespace quorix::script

namespace quorix::script {

// A named step that the program, as it is now, cannot carry out: no such
// menu item or list line, a floppy already in the drive, no list shown. The
// run stops at once rather than click anywhere; the message names the line.
class OutOfSync : public std::runtime_error {
 public:
  OutOfSync(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

}  // namespace quorix::script

namespace quorix::script {

// A task's worked solution that did not reach every check at its @done:
// the lesson would ask the learner for something it cannot show done.
class TaskNotDone : public std::runtime_error {
 public:
  TaskNotDone(int line, const std::string& unmet)
      : std::runtime_error("the task is not done: " + unmet), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

}  // namespace quorix::script
