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

// A lesson read and checked before any window opens, or what says why not:
// the reason it cannot be read ("cannot open the lesson x"), for the
// program to say after its name, or each malformed line as "x:3: ...\n".
struct LessonFile {
  std::optional<Lesson> lesson;
  std::string error;
  std::string malformedLines;
};

LessonFile ReadLesson(const std::string& path, std::string name);

}  // namespace quorix::lesson
