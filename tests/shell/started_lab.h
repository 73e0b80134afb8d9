#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/program.h"
#include "support/recording_transcript.h"
#include "support/shell_test_lab.h"

namespace quorix::testing {

// The whole program on a test lab: each stage runs when the program first
// asks for input with nothing queued (the first one at the first prompt),
// and may queue keys and mouse steps or look at the lab; after the last
// stage the input ends, which is Quit. Even a look for a key counts as
// asking, so a stage that must see the end of what it started ends with a
// typed line (AtPrompt): the next stage then runs at the prompt after it.
struct StartedLab {
  explicit StartedLab(std::vector<std::string> arguments = {}) : t(std::move(arguments)) {
    t.lab.toolkit.transcript = &sink;
  }
  int Run(std::vector<std::function<void()>> stages) {
    t.platform.SetInputSource([stages = std::move(stages), next = std::size_t{0}]() mutable {
      if (next == stages.size()) return false;
      stages[next++]();
      return true;
    });
    return shell::RunProgram(t.shell);
  }
  // Keys as the keyboard gives them.
  void Key(int code) { t.platform.PushKey(code); }
  void Extended(int scan) { t.platform.PushExtendedKey(scan); }
  void Mouse(int x, int y, std::uint8_t buttons) { t.platform.PushMouse(x, y, buttons); }
  void Click(int x, int y) {
    Mouse(x, y, 1);
    Mouse(x, y, 0);
  }
  void Type(std::string_view text) {
    t.platform.PushText(text);
    t.platform.PushKey(platform::key::kEnter);
  }
  void AtPrompt() { Type("ver"); }
  void Drag(int x1, int y1, int x2, int y2) {
    Mouse(x1, y1, 0);
    Mouse(x1, y1, 1);
    Mouse(x2, y2, 1);
    Mouse(x2, y2, 0);
  }

  ShellTestLab t;
  RecordingTranscript sink;
};

}  // namespace quorix::testing
