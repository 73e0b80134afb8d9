#pragma once

#include <cstdint>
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
// ended by LF, CR LF or CR, with every malformed line in it: a line that
// does not read, and one out of its place (a second @title or @seed, a
// @seed below the first step, a @why that follows no @ask).
struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::vector<ParseError> errors;
};

ParsedScript ParseScript(std::string_view text);

// The number of the script's @seed, if it has one.
std::optional<std::uint64_t> ScriptSeed(const std::vector<ScriptStep>& steps);

// "FILE:N: message", as a compiler names a line; and one such line for each error.
std::string LineMessage(std::string_view file, int line, std::string_view message);
std::string ParseErrorText(std::string_view file, const std::vector<ParseError>& errors);

}  // namespace quorix::script
