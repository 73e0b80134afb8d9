/*
 * Feeds a headless platform from a parsed script. The platform calls Refill when its queue is
 * empty; that steps the interpreter, which calls back through the Pacing methods to queue keys,
 * mouse states and waits. Two fields carry state between the calls: pushed_, the mouse as last
 * queued, and handedLine_, the line whose input is under way. After the run, Untaken compares them
 * with the platform to find input that was left over.
 */
#include "app/script/script_feeder.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "app/script/hand.h"
#include "app/script/script_error.h"
#include "app/script/task_judge.h"
#include "platform/framebuffer.h"
#include "platform/headless/headless_platform.h"

namespace quorix::script {

// record_ is built from text_, so text_ has to stay declared before it in the class.
ScriptFeeder::ScriptFeeder(std::vector<ScriptStep> steps, platform::HeadlessPlatform& platform,
                           const gui::TextWindow& console, std::ostream& out)
    : platform_(platform),
      text_(out),
      record_{text_, console, platform.AttachedScreen()},
      walk_(std::move(steps), *this),
      pushed_(platform.CurrentMouse()) {
  walk_.RecordTo(&record_);
}

void ScriptFeeder::ShowPagesOf(const shell::InfoWindowContents& info, const shell::HelpWindowContents& help) {
  record_.info = &info;
  record_.help = &help;
}

bool ScriptFeeder::Refill() {
  // The screen attached by now is the one @screenshot saves.
  record_.screen = platform_.AttachedScreen();
  // The platform asks only when it has nothing queued: the program took all it was handed.
  handedLine_.reset();
  while (true) {
    // Fetched before Step, which moves the walk on: afterwards Unreached would no longer name the
    // step whose input was handed over.
    const ScriptStep* step = walk_.Unreached();
    switch (walk_.Step()) {
      case Interpreter::Outcome::Handed:
        handedLine_ = step->line;
        return true;
      // Nothing was handed over, so handedLine_ stays empty and Untaken has no queued line to
      // report for this call.
      case Interpreter::Outcome::Held:
        return true;
      case Interpreter::Outcome::CarriedOut:
        continue;
      case Interpreter::Outcome::Ended:
        return false;
    }
  }
}

void ScriptFeeder::StreamText::Write(std::string_view text) { out_ << text; }

std::optional<int> ScriptFeeder::Untaken() {
  // A step the walk never reached comes first; the queue matters only once the walk is through.
  if (const ScriptStep* step = walk_.Unreached()) return step->line;
  if (!handedLine_) return std::nullopt;
  // A key still queued, or a mouse step the program never saw (the pointer
  // is held to the screen, as it was pushed).
  const platform::MouseState seen = platform_.CurrentMouse();
  using Screen = platform::Framebuffer;
  // Queued positions may lie off the screen, so they are clamped before the comparison: a pushed x
  // of -5 counts as taken when the platform reports 0.
  const bool mouseLeft = seen.buttons != pushed_.buttons ||
                         seen.x != std::clamp(pushed_.x, 0, Screen::kWidth - 1) ||
                         seen.y != std::clamp(pushed_.y, 0, Screen::kHeight - 1);
  if (platform_.PeekKey() || mouseLeft) return handedLine_;
  return std::nullopt;
}

bool ScriptFeeder::AtUser() { return platform_.AsksForUser(); }

void ScriptFeeder::Hand(const Action& input) {
  for (const HandStep& step : HandSteps(input, pushed_)) {
    // The wait goes into the queue ahead of the key and mouse state of the same step, so it passes
    // before they arrive.
    if (step.beat == HandStep::Beat::Wait) platform_.PushWait(step.waitMs);
    if (step.key) platform_.PushKey(*step.key);
    if (step.mouse) {
      // Kept as given, unclamped, and used as the starting point when the next action is broken
      // into steps.
      pushed_ = *step.mouse;
      platform_.PushMouse(pushed_.x, pushed_.y, pushed_.buttons);
    }
  }
}

void ScriptFeeder::CloseBox() { Hand(PressKey{{platform::key::kEnter}, 1}); }

void ScriptFeeder::SetClock(const platform::HostDateTime& time) { platform_.SetClock(time); }

// Done is returned only when the judge has no unmet check; otherwise the exception leaves through
// Refill and ends the feeding.
Pacing::TaskEnd ScriptFeeder::EndTask(const Task& task, int line) {
  if (judge_ == nullptr) throw ScriptError(line, "a task needs the whole program");
  const std::string unmet = judge_->Unmet(task.checks);
  if (!unmet.empty()) throw TaskNotDone(line, unmet);
  return TaskEnd::Done;
}

void ScriptFeeder::OfferLaboratory(platform::LaboratoryFile file) {
  platform_.OfferLaboratory(std::move(file));
}

void ScriptFeeder::OutOfStep(const OutOfSync& error) { throw error; }

}  // namespace quorix::script
