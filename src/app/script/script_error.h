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
