/*
 * Saves the whole laboratory under a name and opens a saved one again. Opening runs in two stages:
 * the chosen file is read and checked into a separate state, which waits in the shell while the
 * pending-event flag makes the running work unwind, and only then is it applied to the lab, the
 * session and the desktop. At start-up both stages follow each other directly. A refusal at the
 * checking stage leaves the present laboratory as it was.
 */
#include "shell/laboratory_commands.h"

#include <memory>
#include <variant>

#include "gui/line_box.h"
#include "gui/menu_bar.h"
#include "gui/message_box.h"
#include "gui/mouse.h"
#include "gui/selection_list.h"
#include "lab/lab.h"
#include "lab/lab_file/lab_reader.h"
#include "lab/lab_file/lab_restore.h"
#include "lab/lab_file/lab_writer.h"
#include "platform/laboratory_name.h"
#include "shell/desktop.h"
#include "shell/menu_table.h"
#include "shell/settings_commands.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

constexpr int kBoxText = 1;
constexpr int kBoxBack = 2;
constexpr int kBoxX = 320;
constexpr int kBoxY = 120;
// A box line longer than this goes on over a second line.
constexpr std::size_t kBoxLineMax = 72;

void Box(Shell& shell, std::string_view line1, std::string_view line2, std::string_view line3) {
  int x = kBoxX;
  int y = kBoxY;
  gui::MessageBox(shell.lab.toolkit, x, y, kBoxText, kBoxBack, line1, line2, line3);
}

std::string FileName(std::string_view name) {
  return std::string(name) + std::string(platform::kLaboratoryExtension);
}

using Checked = std::variant<std::unique_ptr<labfile::LaboratoryState>, Refusal>;

// Reads the text against the present virus catalogue and console size, and yields either a
// complete state or a refusal; the lab itself is only consulted for these values.
Checked Check(Shell& shell, const platform::LaboratoryFile& file) {
  Lab& lab = shell.lab;
  const labfile::LabFrame frame{lab.catalogue(), lab.console().Rows(), lab.console().Columns()};
  auto read = labfile::ReadLaboratory(file.text, frame);
  if (auto* error = std::get_if<labfile::LabFileError>(&read)) {
    // A line number of 0 means the error belongs to no particular line, so the reason then stands
    // without a prefix.
    const std::string where = error->line > 0 ? "line " + std::to_string(error->line) + ": " : std::string();
    return Refusal{FileName(file.name) + " was not opened", where + error->reason};
  }
  return std::make_unique<labfile::LaboratoryState>(std::move(std::get<labfile::LaboratoryState>(read)));
}

// The lab is restored before the session and the desktop follow, since the current virus looked up
// for the desktop must be the restored one.
void Apply(Shell& shell, labfile::LaboratoryState& state, std::string_view name) {
  labfile::RestoreLaboratory(shell.lab, state);
  Session& session = shell.session;
  session.machineOn = state.shell.machineOn;
  session.redColoring = state.shell.redColoring;
  session.infectionMarks = state.shell.infectionMarks;
  session.threeInchDisks = state.shell.threeInchDisks;
  session.inputLine.clear();
  // An empty prompt path makes the main loop build the prompt afresh, from the restored lab.
  session.promptPath.clear();
  // The name may be a view of this very field, as OpenLaboratoryUnwound passes it, so a separate
  // string is made before the assignment.
  session.laboratoryName = std::string(name);
  MarkMenus(shell);
  const virus::VirusEntry* current = shell.lab.catalogue().CurrentVirus();
  shell.desktop().ShowOpenedLaboratory(
      state.floppyInDrive, current != nullptr ? std::string_view(current->scanCode) : std::string_view());
}

// The laboratory the user wants: one dropped on the page, the page's chooser,
// or a pick from the saved ones. None when there is none or the user left.
std::optional<platform::LaboratoryFile> ChooseFile(Shell& shell) {
  platform::Platform& platform = shell.lab.platform;
  // An offered laboratory is taken first, so one that was dropped opens without any question.
  if (auto offered = platform.TakeOfferedLaboratory()) return offered;
  std::string name;
  if (!platform.ChoosesLaboratory()) {
    const std::vector<std::string> names = platform.SavedLaboratories();
    if (names.empty()) {
      Box(shell, "No laboratory has been saved yet", "Save laboratory in this menu keeps one", "");
      return std::nullopt;
    }
    gui::SelectionList& list = shell.selectionList();
    const gui::ViewRect pullDown = shell.menuBar().DropRect(menu::kQuorix);
    list.SetPosition(pullDown.x1, pullDown.y1);
    shell.lab.mouse.SetMouseCursor(gui::ArrowCursor);
    name = list.PickFromSelection(names, names.size());
    if (name.empty()) return std::nullopt;
  }
  // The name is still empty here when the platform does its own choosing.
  platform::LaboratoryRead read = platform.ReadLaboratory(name);
  if (!read.file) {
    // No file and no error text ends the command quietly, without a box.
    if (!read.error.empty()) ShowRefusal(shell, Refusal{"The laboratory was not opened", read.error});
    return std::nullopt;
  }
  return std::move(read.file);
}

}  // namespace

// Apply copies these same four settings back into the session; a setting added to one side needs
// the other, or it is lost between saving and opening.
labfile::ShellSettings SessionSettings(const Session& session) {
  return labfile::ShellSettings{.machineOn = session.machineOn,
                                .redColoring = session.redColoring,
                                .infectionMarks = session.infectionMarks,
                                .threeInchDisks = session.threeInchDisks};
}

void ShowRefusal(Shell& shell, const Refusal& refusal) {
  std::string_view first = refusal.reason;
  std::string_view second;
  if (first.size() > kBoxLineMax) {
    // The search may find a blank at index 72 itself, which still leaves a first line of 72
    // characters. With 100 characters and the last such blank at index 70, the first line gets 70
    // characters, the blank is dropped and the second line gets the other 29. Without a usable
    // blank the cut falls at 72.
    const std::size_t blank = first.rfind(' ', kBoxLineMax);
    const std::size_t cut = blank == std::string_view::npos || blank == 0 ? kBoxLineMax : blank;
    second = first.substr(cut + (first[cut] == ' ' ? 1 : 0));
    first = first.substr(0, cut);
  }
  // There are only two lines for the reason, so whatever passes the limit of the second is left
  // out.
  Box(shell, refusal.title, first, second.substr(0, kBoxLineMax));
}

void SaveLaboratory(Shell& shell, int) {
  Lab& lab = shell.lab;
  lab.mouse.SetMouseCursor(gui::ArrowCursor);
  const std::optional<std::string> typed =
      gui::AskLine(lab.toolkit, kBoxX, kBoxY, kBoxText, kBoxBack, "Save laboratory",
                   "Name: ", shell.session.laboratoryName, platform::kLaboratoryNameMax);
  if (!typed) return;
  // Trailing blanks go, leading ones stay. For a name of blanks only the search yields npos, and
  // npos + 1 wraps to 0, which leaves an empty name for the check below.
  const std::string name(typed->substr(0, typed->find_last_not_of(' ') + 1));
  if (const auto problem = platform::LaboratoryNameProblem(name)) {
    ShowRefusal(shell, Refusal{"The laboratory was not saved", *problem});
    return;
  }
  const std::string text = labfile::WriteLaboratory(lab, SessionSettings(shell.session));
  const std::string error = lab.platform.SaveLaboratory(name, text);
  if (!error.empty()) {
    ShowRefusal(shell, Refusal{FileName(name) + " was not saved", error});
    return;
  }
  // The name is remembered only after a successful save; the next Save laboratory then proposes
  // it.
  shell.session.laboratoryName = name;
  Box(shell, "Laboratory saved", FileName(name), "");
}

void OpenLaboratory(Shell& shell, int) {
  // The main loop carries the chosen command out again once the work has
  // unwound; the laboratory was read the first time.
  if (shell.laboratoryToOpen) return;
  const std::optional<platform::LaboratoryFile> file = ChooseFile(shell);
  if (!file) return;
  Checked checked = Check(shell, *file);
  if (const auto* refusal = std::get_if<Refusal>(&checked)) {
    ShowRefusal(shell, *refusal);
    return;
  }
  // The checked state is owned by the shell from here on, and its presence tells a repeated call
  // that the choice has been made.
  shell.laboratoryToOpen = std::move(std::get<std::unique_ptr<labfile::LaboratoryState>>(checked));
  shell.session.laboratoryName = file->name;
  // Routines that waited for the user see this flag and return, so the lab is not replaced
  // underneath them.
  shell.lab.flags.eventPending = true;
}

void OpenLaboratoryUnwound(Shell& shell, int) {
  if (!shell.laboratoryToOpen) return;
  // Moving the state out empties the shell's pointer, so a second call does nothing and
  // OpenLaboratory can choose a file again.
  std::unique_ptr<labfile::LaboratoryState> state = std::move(shell.laboratoryToOpen);
  Apply(shell, *state, shell.session.laboratoryName);
}

// Applied at once, without the pending event that OpenLaboratory raises; a refusal is returned
// instead of shown, so the caller can boot first.
std::optional<Refusal> OpenAtStart(Shell& shell, const platform::LaboratoryFile& file) {
  Checked checked = Check(shell, file);
  if (auto* refusal = std::get_if<Refusal>(&checked)) return std::move(*refusal);
  Apply(shell, *std::get<std::unique_ptr<labfile::LaboratoryState>>(checked), file.name);
  return std::nullopt;
}

}  // namespace quorix::shell
