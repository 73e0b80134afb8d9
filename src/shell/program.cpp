#include "shell/program.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos.h"
#include "dos/preset.h"
#include "gui/menu_bar.h"
#include "gui/mouse.h"
#include "gui/paged_text_window.h"
#include "help/data_file.h"
#include "help/help_pages.h"
#include "lab/lab.h"
#include "platform/data_files.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/laboratory_commands.h"
#include "shell/layout.h"
#include "shell/main_loop.h"
#include "shell/menu_commands.h"
#include "shell/settings_commands.h"
#include "shell/shell.h"
#include "shell/start_failure.h"
#include "virus/catalogue_reader.h"

namespace quorix::shell {
namespace {

bool IsThreeInchOption(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  const std::string& first = arguments.front();
  return first == "/3" || first == "/3.5" || first == "/3,5";
}

// A data file start-up cannot do without was refused: the screen shows it and
// waits for Enter; the lines also go to the text output (standard error), so
// that a teacher who started the program from a terminal reads them there.
// For a file that is missing they name every place it was looked for.
void StartFailure(Lab& lab, platform::TextOutput& textScreen, std::string_view file, std::string_view message,
                  std::string_view prompt) {
  std::vector<std::string> lines{std::string(message)};
  const std::vector<std::string> places = lab.dataFiles().PlacesLooked();
  if (!places.empty() && lab.dataFiles().Read(file).status == platform::DataFile::Status::Missing) {
    lines.push_back("Looked for it in:");
    for (const std::string& place : places) lines.push_back("  " + place);
  }
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  textScreen.Write(text);
  ShowStartFailure(lab, lines, prompt);
}

// The desktop: the picture and the floppies first, then the computer and the
// monitor around the console. False when the picture file was refused; the
// failure has been shown then.
bool OpenScreen(Shell& shell, platform::TextOutput& textScreen) {
  auto& lab = shell.lab;
  auto& g = lab.graphics;
  g.SetAllPalette(layout::kPalette);
  g.ClearDevice();
  if (const auto failure = shell.desktop().BuildIcons()) {
    StartFailure(lab, textScreen, Desktop::kPictureName, failure->message, failure->prompt);
    return false;
  }
  lab.mouse.HideMouse();
  shell.desktop().DrawComputer();
  lab.console().ClearWindow();
  shell.desktop().DrawMonitor();
  lab.mouse.ShowMouse();
  return true;
}

bool StartUp(Shell& shell, platform::TextOutput& textScreen, const platform::LaboratoryFile* start) {
  auto& lab = shell.lab;
  lab.mouse.InitMouse();
  lab.toolkit.lastLine.clear();

  auto& session = shell.session;
  session.threeInchDisks = IsThreeInchOption(lab.arguments);
  lab.flags.quitRequested = false;
  lab.flags.eventPending = false;
  session.machineOn = true;
  session.redColoring = true;

  if (!OpenScreen(shell, textScreen)) return false;

  auto& g = lab.graphics;
  g.SetColor(2);
  lab.mouse.HideMouse();
  lab.mouse.SetMouseLimits(g.MaxX(), g.MaxY());
  lab.mouse.ShowMouse();
  lab.mouse.SetMouseCursor(gui::HourglassCursor);

  if (const auto failure = lab.LoadCatalogue()) {
    StartFailure(lab, textScreen, virus::kVirusListName, failure->message, failure->prompt);
    return false;
  }
  MarkMenus(shell);
  shell.menuBar().Draw();
  g.SetViewPort(0, 0, g.MaxX(), g.MaxY(), true);

  std::optional<Refusal> refused;
  if (start != nullptr) refused = OpenAtStart(shell, *start);
  if (start == nullptr || refused) lab.dos().ColdBoot();
  // The first help page explains the screen.
  shell.help().ShowTopic(0, help::topic::kScreenSetup);
  if (refused) {
    textScreen.Write("quorix: " + refused->Text() + "\n");
    ShowRefusal(shell, *refused);
  }

  session.inputLine.clear();
  session.promptPath.clear();
  return true;
}

void Shutdown(Shell& shell) {
  auto& lab = shell.lab;
  lab.mouse.HideMouse();
  shell.desktop().RemoveIcons();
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

int RunProgram(Shell& shell, platform::TextOutput& textScreen, RefusedStart refused,
               const platform::LaboratoryFile* start) {
  auto& lab = shell.lab;
  if (!StartUp(shell, textScreen, start)) {
    dos::TearDown(lab.fs());
    return refused == RefusedStart::Failed ? help::kFileNotFound : 0;
  }
  do {
    MainLoopStep(shell);
    if (lab.flags.eventPending) {
      DoMenuCommand(shell, shell.session.chosenMenu, shell.session.chosenItem);
      AfterPendingEvent(shell);
    }
  } while (!lab.flags.quitRequested);
  Shutdown(shell);
  return 0;
}

int RunProgram(Shell& shell, const platform::LaboratoryFile* start) {
  return RunProgram(shell, platform::StandardError(), RefusedStart::Handled, start);
}

}  // namespace quorix::shell
