#pragma once

#include <cstddef>
#include <string>

#include "app/script/script_step.h"
#include "app/script/task_judge.h"

namespace quorix::lesson {

// What a task's caption says while the learner works on it: the task, each
// check as a line of a checklist (ticked once it holds) and how many are
// done. "|" breaks the lines, as in every caption.
std::string TaskCaption(const script::Task& task, const script::TaskProgress& progress);

// The same in one line of words, for whoever follows the screen in words.
std::string TaskInWords(const script::Task& task, const script::TaskProgress& progress);

// The most lines a task's caption may take: it stands in the Help window's
// place and must leave the floppies and the computer above it in sight.
inline constexpr std::size_t kTaskCaptionLines = 11;

// "2 of 3 done".
std::string DoneCount(const script::TaskProgress& progress);

}  // namespace quorix::lesson
