#pragma once

#include <string_view>
#include <vector>

#include "app/script/script_parser.h"
#include "app/script/script_step.h"

namespace quorix::script {

// The lines of a task, each a row of the parser's table: @task TEXT,
// @check CONDITION, @hint TEXT and @done. `rest` is the line after the name.
LineResult ParseTask(std::string_view rest);
LineResult ParseCheck(std::string_view rest);
LineResult ParseHint(std::string_view rest);
LineResult ParseDone(std::string_view rest);

// Gathers each task's @check and @hint lines, which stand right after its
// @task, into the task; the steps after them up to its @done are its
// worked solution. Every line that breaks that order is an error, and is
// left out: a @check or @hint elsewhere, a task without a check, a @task
// inside another, a @done without a @task or a @task without its @done.
std::vector<ParseError> GatherTasks(std::vector<ScriptStep>& steps);

}  // namespace quorix::script
