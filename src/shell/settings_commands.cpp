/*
 * Switches the user's settings and keeps the menu bar's marks in step with them. Trace Mode lives
 * in the lab's trace object, the other settings in the session. Each toggle changes the value
 * first and then derives the mark from it.
 */
#include "shell/settings_commands.h"

#include "gui/menu_bar.h"
#include "lab/lab.h"
#include "shell/menu_table.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

// Sets or clears outright instead of flipping, so calling it again with the same value leaves the
// mark right.
void Mark(Shell& shell, int menuNumber, int item, bool on) {
  if (on) {
    shell.menuBar().SetMark(menuNumber, item);
  } else {
    shell.menuBar().ClearMark(menuNumber, item);
  }
}

}  // namespace

void ToggleTraceMode(Shell& shell, int) {
  auto& trace = shell.lab.trace;
  trace.SetTraceMode(!trace.TraceMode());
  Mark(shell, menu::kSettings, menu::kTraceMode, trace.TraceMode());
}

void ToggleRedColoring(Shell& shell, int) {
  auto& session = shell.session;
  session.redColoring = !session.redColoring;
  Mark(shell, menu::kSettings, menu::kRedColoring, session.redColoring);
  Mark(shell, menu::kSettings, menu::kInfectionMarks, session.infectionMarks);
}

void ToggleInfectionMarks(Shell& shell, int) {
  auto& session = shell.session;
  session.infectionMarks = !session.infectionMarks;
  Mark(shell, menu::kSettings, menu::kInfectionMarks, session.infectionMarks);
  // Comes after the flag has changed, so that listeners which redraw now find the new value in the
  // session.
  shell.lab.notify().UpdateDesktopColours();
}

// Passes On and Off opposite values of one flag, so just one of the two is marked. StartUp calls
// this before it first draws the menu bar.
void MarkMenus(Shell& shell) {
  const auto& session = shell.session;
  Mark(shell, menu::kState, menu::kStateOn, session.machineOn);
  Mark(shell, menu::kState, menu::kStateOff, !session.machineOn);
  Mark(shell, menu::kSettings, menu::kTraceMode, shell.lab.trace.TraceMode());
  Mark(shell, menu::kSettings, menu::kRedColoring, session.redColoring);
  Mark(shell, menu::kSettings, menu::kInfectionMarks, session.infectionMarks);
}

}  // namespace quorix::shell
