#pragma once

#include <optional>
#include <string>

#include "lab/lab_file/laboratory_state.h"
#include "platform/platform.h"

namespace quorix::shell {

class Shell;
struct Session;

// What a laboratory file keeps of the session.
labfile::ShellSettings SessionSettings(const Session& session);

// The QUORIX menu's Save laboratory: asks for a name and has the platform
// keep the whole laboratory as NAME.qlab (the window: QUORIX/ among the
// user's documents; the page: a download).
void SaveLaboratory(Shell& shell, int item);

// Open laboratory: a laboratory dropped on the page, else the platform's own
// chooser, else the list of the saved ones. It is read and checked at once
// (a refused file is told in a box with its line and reason, and nothing
// changes); like a boot it is opened only once the running work has unwound.
void OpenLaboratory(Shell& shell, int item);
void OpenLaboratoryUnwound(Shell& shell, int item);

// Why a laboratory was not saved or opened, as its box says it.
struct Refusal {
  std::string title;   // "NAME.qlab was not opened"
  std::string reason;  // "line 12: ..."
  // All of it on one line, for the text output.
  std::string Text() const { return title + ": " + reason; }
};
void ShowRefusal(Shell& shell, const Refusal& refusal);

// The laboratory given on the command line, opened at start-up in place of
// the boot; none when it was, else why not (the caller boots and shows it).
std::optional<Refusal> OpenAtStart(Shell& shell, const platform::LaboratoryFile& file);

}  // namespace quorix::shell
