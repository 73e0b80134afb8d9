/*
 * Checks how a parsed script reaches a program that polls the headless platform for keys and
 * mouse. The fixture makes the feeder the platform's input source, so a test just looks at the
 * keyboard or mouse and the script moves on inside that look. Time is the platform's own, which
 * lets the tests compare waits and dates exactly.
 */
#include "app/script/script_feeder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script_error.h"
#include "app/script/script_parser.h"
#include "gui/console_window.h"
#include "platform/headless/headless_platform.h"
#include "support/test_toolkit.h"

namespace quorix::script {
namespace {

// The feeder on a bare console, with the platform asking it for input.
struct FeederTest : ::testing::Test {
  // A failed ASSERT leaves only this helper, not the calling test. The input source uses `feeder`
  // at each call, so it is set first.
  void Feed(const std::string& text) {
    ParsedScript script = ParseScript(text);
    ASSERT_TRUE(script.errors.empty()) << ParseErrorText("script", script.errors);
    console.ClearWindow();
    feeder = std::make_unique<ScriptFeeder>(std::move(script.steps), platform, console, out);
    platform.SetInputSource([this] { return feeder->Refill(); });
  }

  // The mouse states in the order a polling program sees them.
  std::vector<std::vector<int>> MouseSteps(int count) {
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < count; ++i) {
      // One wait per read brings up one queued state per round.
      platform.WaitForInput(10);
      const platform::MouseState m = platform.ReadMouse();
      seen.push_back({m.x, m.y, m.buttons});
    }
    return seen;
  }

  // Ends at a pending @wait too, where KeyPressed is false. The close check is needed because
  // ReadKey goes on answering 27 after the script's end.
  std::vector<int> Keys() {
    std::vector<int> keys;
    while (platform.KeyPressed() && !platform.CloseRequested()) keys.push_back(platform.ReadKey());
    return keys;
  }

  // Order matters: the platform and console come from the kit, and the feeder, declared last, is
  // destroyed before what it was given.
  testing::TestToolkit kit;
  platform::HeadlessPlatform& platform = kit.platform;
  gui::ConsoleWindow console{kit.toolkit, 15, 35, 345, 182, 15, 3};
  std::ostringstream out;
  std::unique_ptr<ScriptFeeder> feeder;
};

TEST_F(FeederTest, MouseDirectivesQueueTheirSteps) {
  Feed("@drag 10 20 30 40\n@press 5 6 right\n@move 9 8\n@release\n@click 100 5\n");
  // Nine states, eleven looks: the drag gives four, press, move and release one each, the click
  // two. The last two looks repeat the final state.
  EXPECT_EQ(MouseSteps(11), (std::vector<std::vector<int>>{{10, 20, 0},
                                                           {10, 20, 1},
                                                           {30, 40, 1},
                                                           {30, 40, 0},  // the drag
                                                           {5, 6, 2},
                                                           {9, 8, 2},
                                                           {9, 8, 0},  // press, move, release
                                                           {100, 5, 1},
                                                           {100, 5, 0},  // the click
                                                           {100, 5, 0},
                                                           {100, 5, 0}}));
  EXPECT_TRUE(platform.CloseRequested());
}

TEST_F(FeederTest, KeysTextAndTheDirectivesThatActAtOnce) {
  Feed(
      "@clock 2000-02-28 23:59:59\n@key F3 2\n@screen\n@type a\xC3\xA4\n@key Esc\ndir\n\n@wait 1500\n@key "
      "y\n");
  // The second 13 is the empty line; the 1500 ms wait holds back the y.
  EXPECT_EQ(Keys(), (std::vector<int>{0, 61, 0, 61, 'a', 0x84, 27, 'd', 'i', 'r', 13, 13}));
  EXPECT_EQ(platform.Now().day, 28) << "the clock was set when the first line was fed";
  EXPECT_NE(out.str().find("--- screen\n"), std::string::npos);
  const std::int64_t before = platform.ElapsedMs();
  EXPECT_EQ(platform.ReadKey(), 'y');
  EXPECT_EQ(platform.ElapsedMs() - before, 1499) << "the wait began at the look that fed it";
  EXPECT_EQ(platform.Now().month, 2);
  // 23:59:59 plus 1.5 seconds passes midnight, and 2000 is a leap year.
  EXPECT_EQ(platform.Now().day, 29);
  EXPECT_EQ(platform.ReadKey(), 27) << "the script is used up";
  EXPECT_TRUE(platform.CloseRequested());
}

TEST_F(FeederTest, AScreenshotIsSavedOrStopsTheScriptNamingItsLine) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "quorix_feeder_shot.png";
  std::filesystem::remove(file);
  Feed("@screenshot " + file.string() + "\n@screenshot /no/such/folder/x.png\n");
  try {
    // One look runs both lines; the error comes out through the platform's call.
    platform.KeyPressed();
    ADD_FAILURE() << "the second screenshot cannot be written";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.line(), 2);
    EXPECT_NE(error.message().find("cannot save the screenshot"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace quorix::script
