#include "shell/program.h"

#include <iostream>
#include <optional>

#include "dos/dos.h"
#include "dos/preset.h"
#include "gui/mouse.h"
#include "gui/paged_text_window.h"
#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/layout.h"
#include "shell/main_loop.h"
#include "shell/menu_commands.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

bool IsThreeInchOption(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  const std::string& first = arguments.front();
  return first == "/3" || first == "/3.5" || first == "/3,5";
}

void OpenScreen(Shell& shell) {
  auto& lab = shell.lab;
  auto& g = lab.graphics;
  g.SetAllPalette(layout::kPalette);
  g.ClearDevice();
  lab.mouse.HideMouse();
  shell.desktop().DrawComputer();
  lab.console().ClearWindow();
  shell.desktop().DrawMonitor();
  lab.mouse.ShowMouse();
}

// The failure that ends the start-up, if any.
std::optional<virus::CatalogueFailure> StartUp(Shell& shell) {
  auto& lab = shell.lab;
  lab.mouse.InitMouse();
  lab.toolkit.lastLine.clear();

  auto& flags = lab.flags;
  flags.threeInchDisks = IsThreeInchOption(lab.arguments);
  flags.quitRequested = false;
  flags.eventPending = false;
  flags.machineOn = true;
  flags.redColoring = true;

  OpenScreen(shell);

  auto& g = lab.graphics;
  g.SetColor(2);
  lab.mouse.HideMouse();
  lab.mouse.SetMouseLimits(g.MaxX(), g.MaxY());
  lab.mouse.ShowMouse();
  lab.mouse.SetMouseCursor(gui::HourglassCursor);

  if (auto failure = lab.LoadCatalogue()) return failure;

  g.SetViewPort(0, 0, g.MaxX(), g.MaxY(), true);

  lab.dos().ColdBoot();
  // The first help page explains the screen.
  shell.help().ShowTopic(0, "bildschirmaufbau");

  flags.inputLine.clear();
  flags.promptPath.clear();
  return std::nullopt;
}

void Shutdown(Shell& shell) {
  auto& lab = shell.lab;
  lab.mouse.HideMouse();
  lab.console().Done();
  shell.helpWindow().Done();
  shell.infoWindow().Done();
  auto& g = lab.graphics;
  g.SetViewPort(0, 0, g.MaxX(), g.MaxY(), true);
  g.SetFillStyle(gui::FillPattern::Solid, 0);
  g.Bar(0, 0, g.MaxX(), g.MaxY());
  lab.mouse.ShowMouse();
  dos::TearDown(lab.fs());
}

}  // namespace

int RunProgram(Shell& shell, std::ostream& textScreen) {
  auto& lab = shell.lab;
  if (const auto failure = StartUp(shell)) {
    // There is no text screen to wait on for Enter: the line is all.
    textScreen << failure->message << '\n';
    textScreen.flush();
    return 0;
  }
  do {
    MainLoopStep(shell);
    if (lab.flags.eventPending) {
      DoMenuCommand(shell, lab.flags.chosenMenu, lab.flags.chosenItem);
      AfterPendingEvent(shell);
    }
  } while (!lab.flags.quitRequested);
  Shutdown(shell);
  return 0;
}

int RunProgram(Shell& shell) { return RunProgram(shell, std::cerr); }

int RunProgram(Lab& lab, std::ostream& textScreen) {
  Shell shell(lab);
  return RunProgram(shell, textScreen);
}

int RunProgram(Lab& lab) { return RunProgram(lab, std::cerr); }

}  // namespace quorix::shell
