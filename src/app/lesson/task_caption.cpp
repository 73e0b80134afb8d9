/*
 * Words a task's progress in two forms, a checklist caption and a single sentence line. Both pair
 * the task's checks with the progress flags by index and end or begin their tally with the same
 * count.
 */
#include "app/lesson/task_caption.h"

#include <algorithm>

namespace quorix::lesson {
namespace {

constexpr std::string_view kTicked = "[\u221A] ";  // a square root sign: the old screen's tick
constexpr std::string_view kOpen = "[ ] ";

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '|', ' ');
  return line;
}

// A check with no flag yet counts as open, so progress may be shorter than the task's checks.
bool Held(const script::TaskProgress& progress, std::size_t i) {
  return i < progress.held.size() && progress.held[i];
}

}  // namespace

// The total is the number of flags in the progress, not the number of checks in the task.
std::string DoneCount(const script::TaskProgress& progress) {
  return std::to_string(progress.Met()) + " of " + std::to_string(progress.held.size()) + " done";
}

std::string TaskCaption(const script::Task& task, const script::TaskProgress& progress) {
  // This break and the one before the first check together leave a blank line under the task's
  // text.
  std::string text = task.text + "|";
  for (std::size_t i = 0; i < task.checks.size(); ++i) {
    text += "|" + std::string(Held(progress, i) ? kTicked : kOpen) + script::Goal(task.checks[i]);
  }
  return text + "|" + DoneCount(progress);
}

std::string TaskInWords(const script::Task& task, const script::TaskProgress& progress) {
  std::string done, open;
  for (std::size_t i = 0; i < task.checks.size(); ++i) {
    // Each goal joins one of two lists in the order of the checks; a list left empty drops its
    // whole sentence below.
    std::string& list = Held(progress, i) ? done : open;
    list += (list.empty() ? "" : ", ") + script::Goal(task.checks[i]);
  }
  std::string words = "Task: " + OneLine(task.text) + " " + DoneCount(progress) + ".";
  if (!done.empty()) words += " Done: " + done + ".";
  if (!open.empty()) words += " To do: " + open + ".";
  return words;
}

}  // namespace quorix::lesson
