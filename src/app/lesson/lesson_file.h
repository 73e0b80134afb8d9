#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/script/script_step.h"

namespace quorix::lesson {

struct Lesson {
  std::string name;  // what the window's title says when the lesson has no @title
  std::vector<script::ScriptStep> steps;
};

// A lesson read and checked before any window opens, or the message that
// says why not ("cannot open the lesson x", "lesson x line 3: ...").
struct LessonFile {
  std::optional<Lesson> lesson;
  std::string error;
};

LessonFile ReadLesson(const std::string& path, std::string name);

}  // namespace quorix::lesson
