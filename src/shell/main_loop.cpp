#include "shell/main_loop.h"

#include "dos/dos.h"
#include "lab/lab.h"
#include "platform/platform.h"
#include "shell/console.h"
#include "shell/desktop.h"
#include "shell/layout.h"
#include "shell/menu_commands.h"

namespace quorix::shell {
namespace {

// How long the switched-off PC waits for the user between two looks.
constexpr int kOffPollMs = 50;

void WaitForRelease(Lab& lab) {
  while (!lab.mouse.NoButton() && !lab.platform.CloseRequested()) lab.platform.WaitForInput(kOffPollMs);
}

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

void MachineOffStep(Lab& lab) {
  auto& mouse = lab.mouse;
  if (lab.platform.CloseRequested()) {
    lab.flags.chosenMenu = menu::kQuorix;
    lab.flags.chosenItem = menu::kQuit;
    DoMenuCommand(lab, menu::kQuorix, menu::kQuit);
    return;
  }
  if (mouse.LeftButton()) {
    if (mouse.LastY() > layout::kMenuBarBottom) {
      lab.desktop().DesktopClick();
    } else {
      ChooseMenuWithMouse(lab);
      DoMenuCommand(lab, lab.flags.chosenMenu, lab.flags.chosenItem);
      if (lab.flags.eventPending) return;
    }
    WaitForRelease(lab);
  } else if (mouse.RightButton()) {
    ContextHelp(lab);
    WaitForRelease(lab);
  } else if (lab.platform.KeyPressed()) {
    const int key = lab.platform.ReadKey();
    if (key == platform::key::kExtended) {
      lab.platform.ReadKey();  // the scan code of an extended key is dropped too
    } else if (key == platform::key::kEsc) {
      ChooseMenuWithKeyboard(lab);
      DoMenuCommand(lab, lab.flags.chosenMenu, lab.flags.chosenItem);
    }
  } else {
    lab.platform.WaitForInput(kOffPollMs);
  }
}

}  // namespace

void MainLoopStep(Lab& lab) {
  if (lab.flags.machineOn) {
    MachineOnStep(lab);
  } else {
    MachineOffStep(lab);
  }
}

}  // namespace quorix::shell
