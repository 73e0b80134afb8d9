// The whole screen against pictures kept in tests/golden/, pixel for pixel.
// QUORIX_UPDATE_GOLDEN=1 makes this run's pictures the new golden files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <span>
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
  std::string before = {};  // script lines up to the moment of the screenshot
  std::string after = {};   // and those that end what is open then
};

// Each case's screen: the script's lines up to the screenshot are carried
// out first, so it shows what waits for the next input then.
void ExpectGoldenScreens(std::span<const GoldenScreen> cases) {
  for (const GoldenScreen& c : cases) {
    const fs::path shot =
        fs::temp_directory_path() / ("quorix_golden_" + std::to_string(::getpid()) + "_" + c.golden);
    RunnerOptions options;
    options.clock = ToHostDateTime(*ParseClockText("1992-06-01 09:00:00"));
    options.seed = 1;
    options.fromPrompt = true;
    options.programArguments = c.programArguments;
    std::ostringstream out, err;
    const std::string script = c.before + "@screenshot " + shot.string() + "\n" + c.after;
    ASSERT_EQ(RunScript(options, script, out, err), 0) << err.str();
    const std::string golden = QUORIX_SOURCE_DIR "/tests/golden/" + std::string(c.golden);
    EXPECT_TRUE(testing::MatchesGolden(shot.string(), golden)) << c.golden;
    fs::remove(shot);
  }
}

// The screen at the first prompt after the cold boot. The screenshot is the
// script's first line, so it is taken when the prompt first asks for input:
// the line editor has not drawn its blinking cursor yet, and the virtual
// clock makes that moment the same in every run.
TEST(StartScreen, MatchesItsGoldenPicture) {
  const GoldenScreen cases[] = {
      {"start_screen.png", {}},
      {"start_screen_3inch.png", {"/3"}},
  };
  ExpectGoldenScreens(cases);
}

// The pull-down's items and highlight bar, and the list's lines down to the
// last one inside its border, each where its item rectangle is.
TEST(OpenDialogues, MatchTheirGoldenPictures) {
  const GoldenScreen cases[] = {
      // The Virus menu with "Stealth" (item 8) highlighted.
      {"virus_menu_open.png", {}, "@key Esc\n@key Right 2\n@key Down 7\n", "@key Esc\n"},
      // The feature dialogue of the unknown virus with "Ok" (line 15) highlighted.
      {"feature_dialogue.png", {}, "@key Esc\n@key Right 2\n@key Up\n@key Enter\n@key Up\n", "@key Esc\n"},
  };
  ExpectGoldenScreens(cases);
}

}  // namespace
}  // namespace quorix::script
