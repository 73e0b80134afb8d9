#include "shell/program.h"

#include "dos/dos.h"
#include "dos/preset.h"
#include "gui/mouse.h"
#include "lab/lab.h"
#include "shell/console.h"
#include "shell/desktop.h"
#include "shell/layout.h"
#include "shell/main_loop.h"
#include "shell/menu_commands.h"

namespace quorix::shell {
namespace {

bool IsThreeInchOption(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  const std::string& first = arguments.front();
  return first == "/3" || first == "/3.5" || first == "/3,5";
}

void OpenScreen(Lab& lab) {
  auto& g = lab.graphics;
  g.SetAllPalette(layout::kPalette);
  g.ClearDevice();
  lab.mouse.HideMouse();
  lab.desktop().DrawComputer();
  lab.console().ClearWindow();
  lab.desktop().DrawMonitor();
  lab.mouse.ShowMouse();
}

void StartUp(Lab& lab) {
  lab.mouse.InitMouse();
  lab.toolkit.lastLine.clear();

  auto& flags = lab.flags;
  flags.threeInchDisks = IsThreeInchOption(lab.arguments);
  flags.quitRequested = false;
  flags.eventPending = false;
  flags.machineOn = true;
  flags.redColoring = true;

  OpenScreen(lab);

  auto& g = lab.graphics;
  g.SetColor(2);
  lab.mouse.HideMouse();
  lab.mouse.SetMouseLimits(g.MaxX(), g.MaxY());
  lab.mouse.ShowMouse();
  lab.mouse.SetMouseCursor(gui::HourglassCursor);
  g.SetViewPort(0, 0, g.MaxX(), g.MaxY(), true);

  lab.dos().ColdBoot();

  flags.inputLine.clear();
  flags.promptPath.clear();
}

void Shutdown(Lab& lab) {
  lab.mouse.HideMouse();
  lab.console().Done();
  auto& g = lab.graphics;
  g.SetViewPort(0, 0, g.MaxX(), g.MaxY(), true);
  g.SetFillStyle(gui::FillPattern::Solid, 0);
  g.Bar(0, 0, g.MaxX(), g.MaxY());
  lab.mouse.ShowMouse();
  dos::TearDown(lab);
}

}  // namespace

int RunProgram(Lab& lab) {
  StartUp(lab);
  do {
    MainLoopStep(lab);
    if (lab.flags.eventPending) {
      DoMenuCommand(lab, lab.flags.chosenMenu, lab.flags.chosenItem);
      AfterPendingEvent(lab);
    }
  } while (!lab.flags.quitRequested);
  Shutdown(lab);
  return 0;
}

}  // namespace quorix::shell
