#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_step.h"

namespace quorix::script {

// One line read: an action, nothing (a comment), or what is wrong with it.
struct LineResult {
  std::optional<Action> action;
  std::string error;  // empty when the line is sound
};

// The line without its line end (a trailing carriage return is dropped too).
LineResult ParseLine(std::string_view line);

struct ParseError {
  int line = 0;
  std::string message;
};

// The whole script, UTF-8 with or without a byte-order mark, its lines
// ended by LF, CR LF or CR; stops at the first malformed line.
struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::optional<ParseError> error;
};

ParsedScript ParseScript(std::string_view text);

}  // namespace quorix::script
