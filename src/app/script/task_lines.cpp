/*
 * Parses the lines of a task into actions, then folds each task's checks and hints into its Task
 * step. The four line parsers each see a single line and know nothing of its neighbours.
 * GatherTasks runs over the whole list afterwards, checks the order of the lines and leaves only
 * tasks, their @done and the ordinary steps.
 */
#include "app/script/task_lines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/cp437.h"

namespace quorix::script {
namespace {

LineResult Fail(std::string message) { return LineResult{std::nullopt, std::move(message)}; }
LineResult Ok(Action action) { return LineResult{std::move(action), {}}; }

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Every character has its place in the screen's code page.
bool Showable(std::string_view utf8) {
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
  // so a letter of two bytes counts once. The code page uses one byte for a character, so a
  // converted text of any other length means something had no place in it.
  const auto codePoints = std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return platform::Utf8ToCp437(utf8).size() == static_cast<std::size_t>(codePoints);
}

// The text of a @task or a @hint, or why there is none.
std::variant<std::string, LineResult> TextOf(std::string_view rest, std::string_view name) {
  const std::string_view text = Trim(rest);
  if (text.empty()) return Fail("@" + std::string(name) + " needs its text");
  if (!Showable(text))
    return Fail("@" + std::string(name) + ": the text has characters that the screen cannot show");
  return std::string(text);
}

ParseError At(const ScriptStep& step, std::string message) {
  return ParseError{step.line, std::move(message)};
}

}  // namespace

LineResult ParseTask(std::string_view rest) {
  auto text = TextOf(rest, "task");
  if (auto* failed = std::get_if<LineResult>(&text)) return std::move(*failed);
  // The checks and hints start empty and are filled by GatherTasks.
  return Ok(Task{std::get<std::string>(std::move(text)), {}, {}});
}

LineResult ParseHint(std::string_view rest) {
  auto text = TextOf(rest, "hint");
  if (auto* failed = std::get_if<LineResult>(&text)) return std::move(*failed);
  return Ok(Hint{std::get<std::string>(std::move(text))});
}

LineResult ParseCheck(std::string_view rest) {
  auto parsed = ParseCondition(rest);
  // The message from ParseCondition already begins with "@check", so no name is put before it.
  if (auto* message = std::get_if<std::string>(&parsed)) return Fail(std::move(*message));
  return Ok(Check{std::get<Condition>(std::move(parsed))});
}

LineResult ParseDone(std::string_view rest) {
  if (!Trim(rest).empty()) return Fail("@done takes no arguments");
  return Ok(Done{});
}

std::vector<ParseError> GatherTasks(std::vector<ScriptStep>& steps) {
  // Errors are not strictly in line order: a task's missing @check is reported only at its @done,
  // after any errors from the lines between.
  std::vector<ParseError> errors;
  std::vector<ScriptStep> gathered;
  gathered.reserve(steps.size());
  // An index, not a pointer, so it stays good however `gathered` grows.
  std::optional<std::size_t> open;  // the open task's place in `gathered`
  bool inHeader = false;            // its @check and @hint lines may still come
  for (ScriptStep& step : steps) {
    if (std::holds_alternative<Task>(step.action)) {
      if (open) {
        errors.push_back(At(step, "a @task inside the task of line " + std::to_string(gathered[*open].line) +
                                      ": that one needs its @done first"));
        // The inner @task is dropped and the outer one stays open, so the next @done closes the
        // outer task, and a second @done is then reported as being without a @task.
        continue;
      }
      open = gathered.size();
      inHeader = true;
      gathered.push_back(std::move(step));
      continue;
    }
    const bool check = std::holds_alternative<Check>(step.action);
    if (check || std::holds_alternative<Hint>(step.action)) {
      if (!open || !inHeader) {
        errors.push_back(At(step, std::string(check ? "@check" : "@hint") +
                                      " belongs right after its @task, before the task's worked solution"));
        continue;
      }
      Task& task = std::get<Task>(gathered[*open].action);
      if (check) {
        task.checks.push_back(std::get<Check>(step.action).condition);
      } else {
        task.hints.push_back(std::get<Hint>(step.action).text);
      }
      // Skips the end of the loop, so the line does not become a step and the header stays open
      // for more checks and hints, in any mix.
      continue;
    }
    if (std::holds_alternative<Done>(step.action)) {
      if (!open) {
        errors.push_back(At(step, "@done without a @task"));
        continue;
      }
      if (std::get<Task>(gathered[*open].action).checks.empty())
        errors.push_back(At(gathered[*open], "the @task needs at least one @check after it"));
      open.reset();
    }
    // Any other step ends the header: after @task, @check and a key step, a further @check is an
    // error.
    inHeader = false;
    gathered.push_back(std::move(step));
  }
  if (open) errors.push_back(At(gathered[*open], "the @task has no @done"));
  // The caller's list is replaced even when there are errors, because its steps have been moved
  // from.
  steps = std::move(gathered);
  return errors;
}

}  // namespace quorix::script
