#include "shell/main_loop.h"

#include "dos/dos.h"
#include "gui/mouse.h"
#include "lab/lab.h"
#include "platform/platform.h"
#include "shell/input_routing.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

// How long the switched-off PC waits for the user between two looks.
constexpr int kOffPollMs = 50;

void MachineOnStep(Lab& lab) {
  auto& flags = lab.flags;
  auto& console = lab.console();
  if (flags.promptPath.empty()) flags.promptPath = lab.dos().BuildPrompt();
  console.SetCursor(1, console.CursorRow());
  console.WriteText(flags.promptPath + "> " + flags.inputLine);
  console.ReadLine(flags.inputLine, gui::Remember::Yes);
  if (flags.eventPending) return;
  dos::NormaliseLine(flags.inputLine);
  if (!flags.inputLine.empty()) lab.dos().Interpret(flags.inputLine);
  if (flags.eventPending) return;
  flags.inputLine.clear();
  flags.promptPath = lab.dos().BuildPrompt();
}

// What the switched-off PC hears: the same events the console serves, with
// every other key dropped (an extended key's scan code too).
void MachineOffStep(Shell& shell) {
  auto& lab = shell.lab;
  auto& platform = lab.platform;
  // Off chosen while the work of another menu event unwound is still to be
  // carried out: a menu choice now would overwrite it.
  if (lab.flags.eventPending) return;
  gui::InputEnd end = gui::InputEnd::Enter;
  if (platform.CloseRequested()) {
    end = gui::InputEnd::Closed;
  } else if (lab.mouse.LeftButton()) {
    end = gui::InputEnd::LeftButton;
  } else if (lab.mouse.RightButton()) {
    end = gui::InputEnd::RightButton;
  } else if (platform.KeyPressed()) {
    const int key = platform.ReadKey();
    if (key == platform::key::kExtended) platform.ReadKey();
    if (key != platform::key::kEsc) return;
    end = gui::InputEnd::Escape;
  } else {
    platform.WaitForInput(kOffPollMs);
    return;
  }
  shell.input().Route(end);
  lab.mouse.SetMouseCursor(gui::ArrowCursor);
}

}  // namespace

void MainLoopStep(Shell& shell) {
  if (shell.lab.flags.machineOn) {
    MachineOnStep(shell.lab);
  } else {
    MachineOffStep(shell);
  }
}

}  // namespace quorix::shell
