/*
 * Switches the simulated PC on and off and boots it. On acts at once; Off and the boots first
 * raise eventPending, and their second half runs from the main loop when the work has returned.
 */
#include "shell/state_commands.h"

#include "dos/dos.h"
#include "gui/menu_bar.h"
#include "gui/mouse.h"
#include "lab/lab.h"
#include "shell/menu_table.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

// Main memory and the advice on removing the virus follow a boot or Off.
void RefreshAfterState(Lab& lab) {
  lab.notify().Changed(Notice::MainMemory());
  lab.notify().Changed(Notice::Infection());
}

}  // namespace

void StateOn(Shell& shell, int) {
  auto& lab = shell.lab;
  // Choosing On again must not restart a running machine.
  if (shell.session.machineOn) return;
  shell.session.machineOn = true;
  shell.menuBar().SetMark(menu::kState, menu::kStateOn);
  shell.menuBar().ClearMark(menu::kState, menu::kStateOff);
  lab.dos().ColdBoot();
  lab.notify().Changed(Notice::MainMemory());
}

void StateOff(Shell& shell, int) {
  auto& lab = shell.lab;
  if (!shell.session.machineOn) return;
  // The switch-off and the marks take effect now, but the console is cleared in StateOffUnwound,
  // after the returning work has finished with it.
  lab.flags.eventPending = true;
  shell.session.machineOn = false;
  lab.dos().SwitchOff();
  lab.mouse.SetMouseCursor(gui::ArrowCursor);
  shell.menuBar().SetMark(menu::kState, menu::kStateOff);
  shell.menuBar().ClearMark(menu::kState, menu::kStateOn);
}

// Names no kind of boot, so it can serve both; ColdBootUnwound or WarmBootUnwound does the work
// later.
void RequestBoot(Shell& shell, int) {
  if (shell.session.machineOn) shell.lab.flags.eventPending = true;
}

void StateOffUnwound(Shell& shell, int) {
  shell.lab.console().ClearWindow();
  RefreshAfterState(shell.lab);
}

// A switched-off PC never boots, whatever was chosen before it went off.
void ColdBootUnwound(Shell& shell, int) {
  if (!shell.session.machineOn) return;
  shell.lab.dos().ColdBoot();
  RefreshAfterState(shell.lab);
}

void WarmBootUnwound(Shell& shell, int) {
  if (!shell.session.machineOn) return;
  shell.lab.dos().WarmBoot();
  RefreshAfterState(shell.lab);
}

}  // namespace quorix::shell
