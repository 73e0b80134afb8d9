#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "app/script/script_step.h"
#include "platform/platform.h"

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

// Feeds the script to the platform as the program asks for input: each
// call queues the input of the next line that has some, and on the way
// carries out the lines that act at once (@screen, @info, @help,
// @screenshot, @clock, @say, @ask).
//
// Those lines and the named steps wait until the program asks for the user
// (it looks at the keyboard or waits for input) with nothing queued: a look
// at the mouse in the middle of its work, as a menu makes before its command
// runs, does not show the laboratory as the user sees it.
class ScriptFeeder {
 public:
  ScriptFeeder(std::vector<ScriptStep> steps, platform::HeadlessPlatform& platform,
               const gui::TextWindow& console, std::ostream& out);

  // The windows @info and @help print; without them both print nothing.
  void ShowPagesOf(const shell::InfoWindowContents& info, const shell::HelpWindowContents& help) {
    info_ = &info;
    help_ = &help;
  }

  // Named steps are worked out with this; without it they stop the run.
  void ResolveNamesWith(StepResolver& resolver) { resolver_ = &resolver; }

  // The platform's input source: false when the script is used up.
  bool Refill();
  // More lines at the end, for a caller that writes the script as it runs.
  void Append(std::vector<ScriptStep> steps);

 private:
  void Queue(const Action& action);
  // The lines that act at once; false for a line of input.
  bool CarryOut(const ScriptStep& step);
  void PushMouse(int x, int y, std::uint8_t buttons);

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  platform::HeadlessPlatform& platform_;
  const gui::TextWindow& console_;
  std::ostream& out_;
  platform::MouseState pushed_;  // the mouse as the last queued step leaves it
  const shell::InfoWindowContents* info_ = nullptr;
  const shell::HelpWindowContents* help_ = nullptr;
  StepResolver* resolver_ = nullptr;
};

}  // namespace quorix::script
