#include "shell/menu_commands.h"

#include "dos/dos.h"
#include "gui/mouse.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::shell {

void DoMenuCommand(Lab& lab, int menuNumber, int item) {
  auto& flags = lab.flags;
  if (menuNumber == menu::kQuorix && item == menu::kQuit) {
    flags.quitRequested = true;
    flags.eventPending = true;
    return;
  }
  if (menuNumber != menu::kState) return;
  switch (item) {
    case menu::kStateOn:
      if (flags.machineOn) return;
      flags.machineOn = true;
      lab.dos().ColdBoot();
      lab.notify().RefreshInfo("Main Memory");
      return;
    case menu::kStateOff:
      if (!flags.machineOn) return;
      flags.eventPending = true;
      flags.machineOn = false;
      lab.dos().SwitchOff();
      lab.mouse.SetMouseCursor(gui::ArrowCursor);
      return;
    case menu::kColdBoot:
    case menu::kWarmBoot:
      if (flags.machineOn) flags.eventPending = true;
      return;
    default:
      return;
  }
}

void ChooseMenuWithKeyboard(Lab& lab) {
  // Until the menu bar is drawn there is nothing to choose from.
  lab.flags.chosenMenu = 0;
  lab.flags.chosenItem = -1;
}

void ChooseMenuWithMouse(Lab& lab) {
  lab.flags.chosenMenu = 0;
  lab.flags.chosenItem = -1;
}

void ContextHelp(Lab&) {}

void AfterPendingEvent(Lab& lab) {
  auto& flags = lab.flags;
  flags.eventPending = false;
  if (flags.chosenMenu == menu::kState) {
    switch (flags.chosenItem) {
      case menu::kStateOff:
        lab.console().ClearWindow();
        break;
      case menu::kColdBoot:
        lab.dos().ColdBoot();
        break;
      case menu::kWarmBoot:
        lab.dos().WarmBoot();
        break;
      default:
        break;
    }
    lab.notify().RefreshInfo("Main Memory");
    lab.notify().RefreshInfo("remove virus");
  }
  flags.inputLine.clear();
  flags.promptPath.clear();
}

}  // namespace quorix::shell
