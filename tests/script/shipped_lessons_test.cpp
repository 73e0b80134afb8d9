// The lessons in lessons/ as a teacher hands them out: each reads as a
// script, has a title, explains with captions, checks with questions, and
// reaches menus, lists and floppies by name rather than by coordinates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/script/script_parser.h"

namespace quorix::script {
namespace {

namespace fs = std::filesystem;

TEST(ShippedLessons, EachIsANamedWalkWithCaptionsAndQuestions) {
  const fs::path folder = fs::path(QUORIX_SOURCE_DIR) / "lessons";
  int lessons = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".qs") continue;
    ++lessons;
    const std::string name = entry.path().filename().string();
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const ParsedScript script = ParseScript(text);
    ASSERT_TRUE(script.errors.empty()) << ParseErrorText(name, script.errors);
    int titles = 0, captions = 0, questions = 0, named = 0, mouse = 0;
    for (const ScriptStep& step : script.steps) {
      titles += std::holds_alternative<Title>(step.action) ? 1 : 0;
      captions += std::holds_alternative<Say>(step.action) ? 1 : 0;
      questions += std::holds_alternative<Ask>(step.action) ? 1 : 0;
      named += std::holds_alternative<ChooseMenu>(step.action) ||
                       std::holds_alternative<PickLine>(step.action) ||
                       std::holds_alternative<HandleFloppy>(step.action)
                   ? 1
                   : 0;
      mouse += std::holds_alternative<MouseAction>(step.action) ? 1 : 0;
    }
    EXPECT_EQ(titles, 1) << name;
    EXPECT_GE(captions, 3) << name << " explains too little";
    EXPECT_GE(questions, 2) << name << " asks too little";
    EXPECT_GT(named, 0) << name;
    EXPECT_EQ(mouse, 0) << name << " clicks by coordinates";
  }
  EXPECT_GE(lessons, 6) << "the six first lessons are missing from " << folder;
}

}  // namespace
}  // namespace quorix::script
