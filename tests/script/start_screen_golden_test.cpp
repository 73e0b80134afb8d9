// The whole screen against pictures kept in tests/golden/, pixel for pixel.
// QUORIX_UPDATE_GOLDEN=1 makes this run's pictures the new golden files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/clock_text.h"
#include "app/script/run_script.h"
#include "support/golden_image.h"

namespace quorix::script {
namespace {

namespace fs = std::filesystem;

struct GoldenScreen {
  const char* golden;  // in tests/golden/
  std::vector<std::string> programArguments;
};

// The screen at the first prompt after the cold boot. The screenshot is the
// script's first line, so it is taken when the prompt first asks for input:
// the line editor has not drawn its blinking cursor yet, and the virtual
// clock makes that moment the same in every run.
TEST(StartScreen, MatchesItsGoldenPicture) {
  const GoldenScreen cases[] = {
      {"start_screen.png", {}},
      {"start_screen_3inch.png", {"/3"}},
  };
  for (const GoldenScreen& c : cases) {
    const fs::path shot =
        fs::temp_directory_path() / ("quorix_start_" + std::to_string(::getpid()) + "_" + c.golden);
    RunnerOptions options;
    options.clock = ToHostDateTime(*ParseClockText("1992-06-01 09:00:00"));
    options.seed = 1;
    options.fromPrompt = true;
    options.programArguments = c.programArguments;
    std::ostringstream out, err;
    ASSERT_EQ(RunScript(options, "@screenshot " + shot.string() + "\n", out, err), 0) << err.str();
    const std::string golden = QUORIX_SOURCE_DIR "/tests/golden/" + std::string(c.golden);
    EXPECT_TRUE(testing::MatchesGolden(shot.string(), golden)) << c.golden;
    fs::remove(shot);
  }
}

}  // namespace
}  // namespace quorix::script
