// The lessons in lessons/ as a teacher hands them out: each reads as a
// script, has a title, explains with captions, checks with questions, and
// reaches menus, lists and floppies by name rather than by coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/script/script_parser.h"

namespace quorix::script {
namespace {

namespace fs = std::filesystem;

// Binary mode hands over the bytes as stored, line ends included. A file that cannot be opened
// gives an empty string rather than an error, so the checks on the content have to notice it.
std::string Text(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ShippedLessons, EachIsANamedWalkWithCaptionsAndQuestions) {
  const fs::path folder = fs::path(QUORIX_SOURCE_DIR) / "lessons";
  int lessons = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".qs") continue;
    ++lessons;
    const std::string name = entry.path().filename().string();
    const std::string text = Text(entry.path());
    const ParsedScript script = ParseScript(text);
    // Stops at the first malformed lesson; later ones are not looked at in that run.
    ASSERT_TRUE(script.errors.empty()) << ParseErrorText(name, script.errors);
    int titles = 0, captions = 0, questions = 0, named = 0, mouse = 0, seeds = 0, whys = 0;
    for (const ScriptStep& step : script.steps) {
      titles += std::holds_alternative<Title>(step.action) ? 1 : 0;
      captions += std::holds_alternative<Say>(step.action) ? 1 : 0;
      questions += std::holds_alternative<Ask>(step.action) ? 1 : 0;
      // One point per step that reaches something by its name or floppy number. @rightclick is not
      // counted.
      named += std::holds_alternative<ChooseMenu>(step.action) ||
                       std::holds_alternative<PickLine>(step.action) ||
                       std::holds_alternative<HandleFloppy>(step.action)
                   ? 1
                   : 0;
      mouse += std::holds_alternative<MouseAction>(step.action) ? 1 : 0;
      seeds += std::holds_alternative<Seed>(step.action) ? 1 : 0;
      whys += std::holds_alternative<Why>(step.action) ? 1 : 0;
    }
    // The parser already refuses a second @seed, so this fails when there is none.
    EXPECT_EQ(seeds, 1) << name << " draws from the clock";
    // Equal totals are enough: a @why must follow its @ask and cannot be repeated, so no question
    // can make up for another.
    EXPECT_EQ(whys, questions) << name << " leaves an answer unexplained";
    EXPECT_EQ(titles, 1) << name;
    EXPECT_GE(captions, 3) << name << " explains too little";
    EXPECT_GE(questions, 2) << name << " asks too little";
    EXPECT_GT(named, 0) << name;
    EXPECT_EQ(mouse, 0) << name << " clicks by coordinates";
  }
  // Without a minimum, an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(lessons, 7) << "shipped lessons are missing from " << folder;
}

// The README's example lesson is a shipped file, played and checked as the others are.
TEST(ShippedLessons, TheReadmesExampleIsTheFirstLesson) {
  const std::string readme = Text(fs::path(QUORIX_SOURCE_DIR) / "README.md");
  std::string example;
  // The inner search finds the heading, the outer one the first indented @title after it. A
  // missing heading gives npos, and a search from there fails too.
  const std::size_t start = readme.find("\n    @title ", readme.find("## Writing a lesson"));
  ASSERT_NE(start, std::string::npos);
  // Skips the line break that was matched, then takes lines while they begin with four blanks. A
  // fully empty line ends the example.
  for (std::size_t at = start + 1; readme.compare(at, 4, "    ") == 0;) {
    const std::size_t end = readme.find('\n', at);
    // With at = 100 and end = 111, this takes the 7 characters from 104.
    example += readme.substr(at + 4, end - at - 4) + '\n';
    at = end + 1;
  }
  EXPECT_EQ(example, Text(fs::path(QUORIX_SOURCE_DIR) / "lessons" / "first_lesson.qs"));
}

// The desktop menu's entry offers each shipped lesson by its title.
TEST(ShippedLessons, TheDesktopEntryOffersEachLesson) {
  const std::string entry = Text(fs::path(QUORIX_SOURCE_DIR) / "packaging" / "quorix.desktop");
  for (const auto& file : fs::directory_iterator(fs::path(QUORIX_SOURCE_DIR) / "lessons")) {
    if (file.path().extension() != ".qs") continue;
    const std::string name = file.path().stem().string();
    // The id has hyphens where the file name has underscores: first_lesson becomes first-lesson,
    // while Exec keeps the file's own name.
    std::string id = name;
    std::replace(id.begin(), id.end(), '_', '-');
    std::string title;
    for (const ScriptStep& step : ParseScript(Text(file.path())).steps) {
      if (const auto* t = std::get_if<Title>(&step.action)) title = t->text;
    }
    EXPECT_NE(entry.find(id + ";"), std::string::npos) << name << " is not among the Actions";
    // The three lines must stand together in this order, so a retitled lesson needs its Name line
    // changed too.
    EXPECT_NE(entry.find("[Desktop Action " + id + "]\nName=Lesson: " + title + "\nExec=quorix --lesson " +
                         name + "\n"),
              std::string::npos)
        << name;
  }
}

}  // namespace
}  // namespace quorix::script
