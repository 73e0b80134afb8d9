/*
 * Checks that the laboratories named by @open steps are found and read. A script is parsed first,
 * then LoadLaboratories fills the text of its steps in place from real files in a temporary
 * folder, or returns an error message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "app/script/script_file.h"
#include "app/script/script_parser.h"

namespace quorix::script {
namespace {

namespace fs = std::filesystem;

// Collects the texts in the order of the steps; get_if gives null for other actions, such as the
// command ver, and these are skipped.
std::vector<std::string> OpenedTexts(const std::vector<ScriptStep>& steps) {
  std::vector<std::string> texts;
  for (const ScriptStep& step : steps) {
    if (const auto* open = std::get_if<OpenLaboratory>(&step.action)) texts.push_back(open->text);
  }
  return texts;
}

// An @open names its laboratory relative to the script's folder, or by an
// absolute path; one that cannot be read names its line and the file.
TEST(LoadLaboratories, EachIsReadBesideTheScriptOrWhereAnAbsolutePathSays) {
  const fs::path dir = fs::temp_directory_path() / ("quorix_load_labs_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "lessons" / "labs");
  std::ofstream(dir / "lessons" / "labs" / "near.qlab") << "near";
  std::ofstream(dir / "far.qlab") << "far";
  // This file is never written: only its folder matters, as the place where relative names start.
  const std::string script = (dir / "lessons" / "lesson.qs").string();

  ParsedScript parsed = ParseScript("@open labs/near.qlab\nver\n@open " + (dir / "far.qlab").string() + "\n");
  ASSERT_TRUE(parsed.errors.empty());
  EXPECT_EQ(LoadLaboratories(parsed.steps, script), std::nullopt);
  EXPECT_EQ(OpenedTexts(parsed.steps), (std::vector<std::string>{"near", "far"}));

  ParsedScript missing = ParseScript("ver\n@open far.qlab\n");
  EXPECT_EQ(LoadLaboratories(missing.steps, script),
            "line 2: the laboratory far.qlab cannot be read: No such file or directory");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorix::script
