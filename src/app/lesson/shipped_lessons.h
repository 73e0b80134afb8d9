#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::platform {
class SearchedDataFiles;
}

namespace quorix::lesson {

// A lesson shipped with the program, in a lessons folder of the data search order.
struct ShippedLesson {
  std::string name;  // the file's name without .qs: what --lesson takes
  std::string title;
  std::filesystem::path file;
};

// Every shipped lesson by its name, the first folder in the search order
// winning, sorted by name; a file that does not read as a lesson has no title.
std::vector<ShippedLesson> ShippedLessons(const platform::SearchedDataFiles& data);

// What --lesson names: a lesson file, or a shipped lesson by its name
// (boot_virus, or boot_virus.qs); or why neither is there.
struct LessonChoice {
  std::optional<std::filesystem::path> file;
  std::string error;
};
LessonChoice ChooseLesson(std::string_view argument, const platform::SearchedDataFiles& data);

}  // namespace quorix::lesson
