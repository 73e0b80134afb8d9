// The script and lesson reader on any bytes: what it parses is played both
// ways, through the scripted runner and through the lesson player on the
// headless backend (its learner answering every caption with Enter). Either
// run may stop (a step out of sync, a runaway) but only as the runner says
// it does; after the lesson the machine's disks must still add up.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/lesson/lesson_player.h"
#include "app/script/run_script.h"
#include "app/script/script_parser.h"
#include "fail.h"
#include "fuzz_target.h"
#include "invariants.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "platform/text_output.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

using namespace quorix;

constexpr std::size_t kMaxSteps = 48;
constexpr std::int64_t kVirtualBoundMs = 20LL * 60 * 1000;
constexpr std::int64_t kPollBound = 200'000;

struct NoWindow : lesson::LessonWindow {
  void SetTitle(std::string_view) override {}
  void ShowPointerAt(int, int) override {}
};

void PlayScripted(const std::vector<script::ScriptStep>& steps, std::string_view input) {
  script::RunnerOptions options;
  options.fromPrompt = true;
  options.maxVirtualMs = kVirtualBoundMs;
  std::ostringstream out, err;
  const int code = script::RunSteps(options, steps, out, err);
  if (code < 0 || code > 3) fuzz::Fail("an exit code the runner does not document", input);
  if (err.str().find("the run stopped") != std::string::npos) fuzz::Fail(err.str(), input);
}

void PlayLesson(std::vector<script::ScriptStep> steps, std::string_view input) {
  platform::HeadlessPlatform::Options options;
  options.maxVirtualMs = kVirtualBoundMs;
  options.maxPollsWithoutProgress = kPollBound;
  platform::HeadlessPlatform platform(options);
  NoWindow window;
  lesson::LessonPlayer player(platform, window, std::move(steps), "fuzz.qs", lesson::Pace{}.Faster(100));
  Lab lab(player, {});
  player.AttachScreen(&lab.screen);
  shell::Shell shell(lab);
  player.Attach(shell);
  int shownTask = 0;
  platform.SetInputSource([&] {
    if (player.HandedOver()) return false;
    if (player.CaptionShown()) {
      platform.PushKey(platform::key::kEnter);
    } else if (player.TaskShown() && shownTask != player.TasksGiven()) {
      platform.PushExtendedKey(66);  // F8, once a task: the lesson's hand does it
      shownTask = player.TasksGiven();
    } else {
      platform.PushWait(20);
    }
    return true;
  });
  platform::TextCollector textScreen;
  try {
    shell::RunProgram(shell, textScreen);
  } catch (const platform::RunawayError&) {
    // A lesson whose program never takes the hand's input runs into the bound.
  }
  player.Detach();
  platform.SetInputSource(nullptr);
  fuzz::CheckMachine(lab, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  script::ParsedScript script = script::ParseScript(input);
  if (!script.errors.empty()) return 0;
  std::vector<script::ScriptStep> steps;
  for (script::ScriptStep& step : script.steps) {
    // A screenshot would write files wherever the fuzzer runs.
    if (std::holds_alternative<script::SaveScreenshot>(step.action)) continue;
    if (steps.size() == kMaxSteps) break;
    steps.push_back(std::move(step));
  }
  PlayScripted(steps, input);
  PlayLesson(std::move(steps), input);
  return 0;
}
