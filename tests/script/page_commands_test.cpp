// The web page's first line names commands for a newcomer to try: each of
// them must do something, not answer "Bad command or file name".
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/run_script.h"

namespace quorix::script {
namespace {

// The commands of "(try A, B and C;" on the page, in order.
std::vector<std::string> CommandsThePageSuggests(const std::string& page) {
  std::smatch match;
  const std::regex suggestion(R"(\(try ([^;)]*))");
  if (!std::regex_search(page, match, suggestion)) return {};
  std::string list = std::regex_replace(match[1].str(), std::regex(R"(\s+and\s+|,\s*)"), "|");
  std::vector<std::string> commands;
  std::istringstream in(list);
  for (std::string command; std::getline(in, command, '|');) {
    if (!command.empty()) commands.push_back(command);
  }
  return commands;
}

TEST(WebPage, TheCommandsItSuggestsAllWork) {
  std::ifstream file(QUORIX_SOURCE_DIR "/src/app/web/index.html");
  ASSERT_TRUE(file) << "cannot read the page";
  std::ostringstream page;
  page << file.rdbuf();
  const std::vector<std::string> commands = CommandsThePageSuggests(page.str());
  ASSERT_GE(commands.size(), 2u) << "the page suggests no commands to try";
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    RunnerOptions options;
    options.fromPrompt = true;
    std::ostringstream out, err;
    ASSERT_EQ(RunScript(options, command + "\n", out, err), 0) << err.str();
    const std::string answer = out.str();
    EXPECT_NE(answer.find("C:\\> " + command), std::string::npos) << answer;
    EXPECT_EQ(answer.find("Bad command or file name"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("File not found"), std::string::npos) << answer;
  }
}

}  // namespace
}  // namespace quorix::script
