/*
 * Reads a lesson's script, parses it and loads its prepared laboratories, stopping at the first
 * stage that fails; parse errors fill malformedLines, the other failures fill error.
 */
#include "app/lesson/lesson_file.h"

#include <utility>

#include "app/script/script_file.h"
#include "app/script/script_parser.h"

namespace quorix::lesson {

LessonFile ReadLesson(const std::string& path, std::string name) {
  const script::ScriptFile file = script::ReadScriptFile(path, "lesson");
  if (!file.text) return LessonFile{std::nullopt, file.error, {}};
  script::ParsedScript script = script::ParseScript(*file.text);
  if (!script.errors.empty())
    return LessonFile{std::nullopt, {}, script::ParseErrorText(path, script.errors)};
  // A prepared laboratory (@open) is read with the lesson, relative to it.
  if (auto error = script::LoadLaboratories(script.steps, path))
    return LessonFile{std::nullopt, "lesson " + path + " " + *error, {}};
  // Only this return carries a lesson, so its presence means that both message fields are empty.
  return LessonFile{Lesson{std::move(name), std::move(script.steps)}, {}, {}};
}

}  // namespace quorix::lesson
