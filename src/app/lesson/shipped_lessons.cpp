/*
 * Lists the lessons found in the data search order's folders and turns a command-line argument
 * into a lesson file. Listing reads each script for its title, while choosing goes by file name
 * and parses nothing. When a choice fails, the message carries the places that were searched.
 */
#include "app/lesson/shipped_lessons.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "app/script/script_file.h"
#include "app/script/script_parser.h"
#include "platform/data_files.h"

namespace quorix::lesson {
namespace {

namespace fs = std::filesystem;

// The first Title step wins and parse errors are not looked at; an unreadable file or one without
// a title gives an empty string.
std::string TitleOf(const fs::path& file) {
  const script::ScriptFile text = script::ReadScriptFile(file.string(), "lesson");
  if (!text.text) return {};
  for (const script::ScriptStep& step : script::ParseScript(*text.text).steps) {
    if (const auto* title = std::get_if<script::Title>(&step.action)) return title->text;
  }
  return {};
}

std::string PlacesText(const platform::SearchedDataFiles& data) {
  std::string text;
  for (const std::string& place : data.LessonPlacesLooked()) text += (text.empty() ? "" : "; ") + place;
  return text.empty() ? std::string("no place is set") : text;
}

}  // namespace

std::vector<ShippedLesson> ShippedLessons(const platform::SearchedDataFiles& data) {
  std::vector<ShippedLesson> lessons;
  std::set<std::string> seen;
  for (const fs::path& folder : data.LessonFolders()) {
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened yields an end iterator and
    // adds no lessons.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      if (entry.path().extension() != ".qs" || !entry.is_regular_file(error)) continue;
      const std::string name = entry.path().stem().string();
      // Folders come in search order, so a later file with a name already seen is dropped before
      // its title is read.
      if (!seen.insert(name).second) continue;
      lessons.push_back({name, TitleOf(entry.path()), entry.path()});
    }
  }
  // Directory iteration has no defined order, so sorting makes the list repeatable.
  std::sort(lessons.begin(), lessons.end(),
            [](const ShippedLesson& a, const ShippedLesson& b) { return a.name < b.name; });
  return lessons;
}

// A file in the working directory wins over a shipped lesson of the same name. An argument with a
// slash is returned even if nothing exists there, and is not looked up among the shipped lessons.
LessonChoice ChooseLesson(std::string_view argument, const platform::SearchedDataFiles& data) {
  const fs::path given{std::string(argument)};
  std::error_code error;
  // A file of that name, or a path to one, is the lesson itself; so is no
  // name at all, which reading refuses with its reason.
  if (argument.empty() || fs::exists(given, error) || argument.find('/') != std::string_view::npos)
    return {given, {}};
  std::string name(argument);
  // "boot_virus.qs" loses its last 3 characters and is looked up as "boot_virus".
  if (name.ends_with(".qs")) name.resize(name.size() - 3);
  if (const std::optional<fs::path> shipped = data.FindLesson(name)) return {*shipped, {}};
  return {std::nullopt, "no lesson " + std::string(argument) +
                            ": no such file here, and no lessons folder holds " + name + ".qs (" +
                            PlacesText(data) + "); quorix --lessons lists them"};
}

}  // namespace quorix::lesson
