#pragma once

#include <stdexcept>
#include <string>

namespace quorix::script {

// A line of a script that stopped the run: its number and what went wrong.
// what() says "line N: message"; a program that knows the file's name
// says "FILE:N: message" (LineMessage).
class LineFault : public std::runtime_error {
 public:
  LineFault(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line), message_(message) {}
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  int line_;
  std::string message_;
};

// A script that cannot go on: a directive that failed.
class ScriptError : public LineFault {
 public:
  using LineFault::LineFault;
};

// A named step that the program, as it is now, cannot carry out: no such
// menu item or list line, a floppy already in the drive, no list shown. The
// run stops at once rather than click anywhere.
class OutOfSync : public LineFault {
 public:
  using LineFault::LineFault;
};

// A task's worked solution that did not reach every check at its @done:
// the lesson would ask the learner for something it cannot show done.
class TaskNotDone : public LineFault {
 public:
  TaskNotDone(int line, const std::string& unmet) : LineFault(line, "the task is not done: " + unmet) {}
};

}  // namespace quorix::script
