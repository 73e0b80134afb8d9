#include "shell/main_loop.h"

#include "dos/dos.h"
#include "gui/mouse.h"
#include "lab/lab.h"
#include "platform/keystroke.h"
#include "platform/platform.h"
#include "shell/input_routing.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

// How long the switched-off PC waits for the user between two looks.
constexpr int kOffPollMs = 50;

void MachineOnStep(Shell& shell) {
  auto& lab = shell.lab;
  auto& session = shell.session;
  auto& console = lab.console();
  if (session.promptPath.empty()) session.promptPath = lab.dos().BuildPrompt();
  console.SetCursor(1, console.CursorRow());
  console.WriteText(session.promptPath + "> " + session.inputLine);
  console.ReadLine(session.inputLine, gui::Remember::Yes);
  if (lab.flags.eventPending) return;
  dos::NormaliseLine(session.inputLine);
  if (!session.inputLine.empty()) lab.dos().Interpret(session.inputLine);
  if (lab.flags.eventPending) return;
  session.inputLine.clear();
  session.promptPath = lab.dos().BuildPrompt();
}

// What the switched-off PC hears: the same events and desktop keys the
// console serves, with every other key dropped.
void MachineOffStep(Shell& shell) {
  auto& lab = shell.lab;
  auto& platform = lab.platform;
  // Off chosen while the work of another menu event unwound is still to be
  // carried out: a menu choice now would overwrite it.
  if (lab.flags.eventPending) return;
  gui::InputEnd end = gui::InputEnd::Enter;
  if (platform.CloseRequested()) {
    end = gui::InputEnd::Closed;
  } else if (platform.LaboratoryOffered()) {
    end = gui::InputEnd::LaboratoryOffered;
  } else if (lab.mouse.LeftButton()) {
    end = gui::InputEnd::LeftButton;
  } else if (lab.mouse.RightButton()) {
    end = gui::InputEnd::RightButton;
  } else if (platform.KeyPressed()) {
    const platform::Keystroke key = platform::ReadKeystroke(platform);
    if (key.extended) {
      shell.input().RouteKey(key);
      return;
    }
    if (!key.IsCharacter(platform::key::kEsc)) return;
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
  if (shell.session.machineOn) {
    MachineOnStep(shell);
  } else {
    MachineOffStep(shell);
  }
}

}  // namespace quorix::shell
