// The resident guards and the program-start checks, as the DOS and every writer meet them.
#include <string>
#include <utility>

#include "base/run_flags.h"
#include "base/upper_case.h"
#include "fsys/file_name.h"
#include "fsys/file_system.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "gui/console_window.h"
#include "memory/memory.h"
#include "tools/resident_guards.h"
#include "tools/tools.h"
#include "tools/visibility.h"
#include "virus/observation.h"

namespace quorix::tools {
namespace {

// Decides whether a program start or a write is stopped by the resident guards or a program's
// self-check, and writes their messages to the console. In all three checks true means stop or
// refuse and false lets the action go on. The stopper and the watch guard act only while their
// entries are resident in memory, whereas the self-check depends on the file alone. WatchCheck is
// the one that asks the user, and it leaves the reply in watch_.answer.
struct GuardTexts {
  const char* question;  // what the guard says it was asked
  const char* aborted;
};

// The file and sector questions end in a blank because WatchCheck appends the target: "in C:"
// gives "Write access to sector in C:". StayResident has an empty question, as its wording is
// built around the target there. A kind outside the list gives empty strings, not null pointers,
// so both members can be printed in any case.
GuardTexts TextsFor(fsys::WriteKind kind) {
  switch (kind) {
    case fsys::WriteKind::DeleteFiles:
      return {"file(s) delete", "Deleting aborted."};
    case fsys::WriteKind::FormatHardDisk:
      return {"Format the Hard disk", "Formatting aborted"};
    case fsys::WriteKind::FormatFloppy:
      return {"Format the Disk", "Formatting aborted"};
    case fsys::WriteKind::StayResident:
      return {"", "Memory resident loading aborted."};
    case fsys::WriteKind::WriteFile:
      return {"Write access to a file ", "Write access to a file aborted"};
    case fsys::WriteKind::WriteSector:
      return {"Write access to sector ", "Write access to sector aborted"};
  }
  return {"", ""};
}

}  // namespace

bool Tools::StopperLoaded() const { return machine_.memory.IsResidentLoaded(kStopperEntry); }
bool Tools::WatcherLoaded() const { return machine_.memory.IsResidentLoaded(kWatcherEntry); }

bool Tools::StopperStops(const std::string& directoryPath, fsys::SimDisk& disk, fsys::SimFile& file) {
  if (!StopperLoaded()) return false;
  auto& console = machine_.console;
  const std::string place = std::string(1, machine_.fs.LetterOf(&disk)) + ":" + directoryPath +
                            (directoryPath == "\\" ? "" : "\\") + fsys::FullName(file.name);
  machine_.fs.DriveAccess(&disk);
  // Only the program is its business, not a boot sector or a resident virus.
  if (!file.Infected()) {
    // Place::None is passed for a program that is not infected, Place::Text below for one whose
    // infection is out of sight. Both are allowed to start.
    TraceNotDetected(machine_.trace, virus_.observation, Place::None, place);
    return false;
  }
  if (!VirusVisible(virus_.observation, Place::Text)) {
    TraceNotDetected(machine_.trace, virus_.observation, Place::Text, place);
    return false;
  }
  console.WriteLine("VIVIRIR TSR has been activated.");
  console.WriteLine(fsys::FullName(file.name) + " is infected with: " + ShownVirusName(virus_.observation));
  console.WriteLine("Program stopped.");
  console.WriteLine("");
  return true;
}

// Every change counts, whichever virus made it: no visibility rule here.
bool Tools::SelfCheckReportsChange(fsys::SimFile& file) {
  if (!file.SelfCheckFires()) return false;
  auto& console = machine_.console;
  console.WriteLine("ZORADODE self-test has been activated.");
  console.WriteLine("Invalid checksum! Program has been mod- ified!");
  console.WriteLine("Program stopped.");
  console.WriteLine("");
  return true;
}

bool Tools::WatchCheck(fsys::WriteKind kind, const std::string& target) {
  // Set before the first test, so that a write nobody guards leaves a granted answer behind and
  // not the reply to an earlier question.
  watch_.answer = "Y";
  if (!WatcherLoaded() || !watch_.Guards(kind)) return false;
  // The guard never stops its own loading.
  if (kind == fsys::WriteKind::StayResident && target.find("RUVOVARA") != std::string::npos) return false;
  // From here on an empty answer means no; only a Y read below lets the write through.
  watch_.answer.clear();
  auto& console = machine_.console;
  const GuardTexts texts = TextsFor(kind);
  console.WriteLine("");
  console.WriteLine("RUVOVARA TSR has been activated.");
  switch (kind) {
    case fsys::WriteKind::StayResident:
      console.WriteText(target);
      console.WriteLine(" tries to stay memory");
      console.WriteLine("resident");
      break;
    case fsys::WriteKind::WriteFile:
    case fsys::WriteKind::WriteSector:
      console.WriteLine(texts.question + target);
      break;
    default:
      console.WriteLine(texts.question);
  }
  console.WriteText("Are you sure (Y/N)?  ");
  console.ReadLine(watch_.answer, gui::Remember::No);
  // A menu command that came meanwhile is no answer: the write is refused.
  if (machine_.flags.eventPending) watch_.answer.clear();
  // Makes y and Y equal. The whole reply must be that one letter, so YES is a refusal too.
  watch_.answer = UpperCase(std::move(watch_.answer));
  if (watch_.answer == "Y") {
    console.WriteLine("");
    return false;
  }
  console.WriteLine(texts.aborted);
  console.WriteLine("");
  return true;
}

}  // namespace quorix::tools
