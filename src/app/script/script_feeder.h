#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "app/script/interpreter.h"
#include "app/script/script_step.h"
#include "platform/platform.h"
#include "platform/text_output.h"

namespace quorix::platform {
class HeadlessPlatform;
}
namespace quorix::gui {
class TextWindow;
}
namespace quorix::shell {
class HelpWindowContents;
class InfoWindowContents;
}  // namespace quorix::shell

namespace quorix::script {

class StepResolver;
class TaskJudge;

// The scripted run's pacing: the walk of the script with nothing between
// the steps. Each call queues the input of the next step that has some on
// the headless platform, and on the way carries out the steps that act at
// once (@screen, @info, @help, @screenshot, @clock, @say, @ask); every
// question takes its right answer, and Enter closes every box @close closes.
//
// Those steps and the named steps wait until the program asks for the user
// (it looks at the keyboard or waits for input) with nothing queued: a look
// at the mouse in the middle of its work, as a menu makes before its command
// runs, does not show the laboratory as the user sees it.
class ScriptFeeder : private Pacing {
 public:
  ScriptFeeder(std::vector<ScriptStep> steps, platform::HeadlessPlatform& platform,
               const gui::TextWindow& console, std::ostream& out);

  // The windows @info and @help print; without them both print nothing.
  void ShowPagesOf(const shell::InfoWindowContents& info, const shell::HelpWindowContents& help);
  // Named steps are worked out with this; without it they stop the run.
  void ResolveNamesWith(StepResolver& resolver) { walk_.ResolveNamesWith(&resolver); }
  // A task's checks are read with this at its @done; without it a task stops the run.
  void JudgeTasksWith(const TaskJudge& judge) { judge_ = &judge; }

  // The platform's input source: false when the script is used up.
  bool Refill();
  // More lines at the end, for a caller that writes the script as it runs.
  void Append(std::vector<ScriptStep> steps) { walk_.Append(std::move(steps)); }
  // Once the program has ended: the line of the first step it never took
  // (not carried out, or typed or pressed and left unread); none when it
  // took every one.
  std::optional<int> Untaken();

 private:
  // Pacing
  bool AtUser() override;
  void Hand(const Action& input) override;
  void Pause(int) override {}
  void Caption(std::string_view) override {}
  void Question(const Ask&, std::string_view) override {}
  void CloseBox() override;
  void SetClock(const platform::HostDateTime& time) override;
  void OfferLaboratory(platform::LaboratoryFile file) override;
  void OutOfStep(const OutOfSync& error) override;
  void Begin(std::size_t, std::size_t) override {}
  // Every task is walked through its worked solution, which must reach its checks.
  TaskPlay StartTask(const Task&) override { return TaskPlay::Solution; }
  TaskEnd EndTask(const Task& task, int line) override;

  // The transcript's stream as the record's plain text.
  class StreamText final : public platform::TextOutput {
   public:
    explicit StreamText(std::ostream& out) : out_(out) {}
    void Write(std::string_view text) override;

   private:
    std::ostream& out_;
  };

  platform::HeadlessPlatform& platform_;
  StreamText text_;
  Record record_;
  Interpreter walk_;
  const TaskJudge* judge_ = nullptr;
  platform::MouseState pushed_;  // the mouse as the last queued step leaves it
  // The line whose input was queued since the program last asked for more.
  std::optional<int> handedLine_;
};

}  // namespace quorix::script
