#include "app/monkey/lab_invariants.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <variant>

#include "fsys/file_system.h"
#include "fsys/free_space_check.h"
#include "fsys/program_files.h"
#include "lab/lab.h"
#include "lab/lab_file/lab_reader.h"
#include "lab/lab_file/lab_writer.h"
#include "memory/memory.h"
#include "shell/desktop.h"
#include "shell/laboratory_commands.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "virus/engine.h"

namespace quorix::monkey {
namespace {

// A resident tool's entry: the name it was started by and this.
constexpr std::string_view kResidentSuffix = " TSR";
// What main memory calls a virus when it shows it to the watch guard.
constexpr std::string_view kVirusAsLoader = "program";

void CollectIn(const fsys::SimDisk* disk, std::set<std::string>& names) {
  if (disk == nullptr) return;
  fsys::ForEachFile(*disk->root, [&](const fsys::SimFile& file) {
    if (fsys::IsStartable(file.name)) names.insert(file.name.base);
  });
}

// A name a program is started by, as memory lists it: its base is the base
// name of a program file, or "*", which as a whole part matches any name
// (the first matching program runs).
bool IsStartedName(std::string_view name, const std::set<std::string>& programNames) {
  const std::string base(name.substr(0, name.find('.')));
  return base == "*" ? !programNames.empty() : programNames.count(base) != 0;
}

// A tool stays resident under the name it was started by, so a renamed copy
// under its new name.
bool IsResidentTool(std::string_view name, const std::set<std::string>& programNames) {
  return name.ends_with(kResidentSuffix) &&
         IsStartedName(name.substr(0, name.size() - kResidentSuffix.size()), programNames);
}

// A virus going resident is listed first and then shown to the watch guard,
// which takes it out again when refused: while the guard's question is open,
// memory lists the virus as its last entry and the engine does not yet call
// it resident.
bool WatchGuardAsksAbout(Lab& lab, std::string_view virusName) {
  const memory::ResidentProgram* last = lab.memory().Programs().RingLast();
  const fsys::WriteRequest& request = lab.fs().guardRequest;
  return last != nullptr && last->isTsr && last->name == virusName &&
         lab.memory().IsResidentLoaded(memory::kWatchGuardName) &&
         request.kind == fsys::WriteKind::StayResident && request.target == kVirusAsLoader;
}

}  // namespace

std::optional<std::string> CheckDisks(Lab& lab) {
  auto& fs = lab.fs();
  if (fs.hardDisk) {
    if (auto broken = fsys::CheckFreeSpace(*fs.hardDisk, "the hard disk")) return broken;
  }
  for (int number = 1; number <= shell::Desktop::kFloppies; ++number) {
    if (fsys::SimDisk* floppy = fs.Floppy(number)) {
      if (auto broken = fsys::CheckFreeSpace(*floppy, "floppy " + std::to_string(number))) return broken;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckFloppies(shell::Shell& shell) {
  shell::Desktop& desktop = shell.desktop();
  auto& fs = shell.lab.fs();
  const int inserted = desktop.InsertedFloppy();
  const fsys::SimDisk* inDrive = fs.drives.DiskIn('A');
  const fsys::SimDisk* expected = inserted == 0 ? nullptr : fs.Floppy(inserted);
  if (inDrive != expected) {
    return "the desktop calls floppy " + std::to_string(inserted) + " inserted, drive A: holds " +
           (inDrive == nullptr ? std::string("nothing")
                               : "floppy " + std::to_string(fs.FloppyNumber(inDrive)));
  }
  for (int number = 1; number <= shell::Desktop::kFloppies; ++number) {
    const gui::LabelledSprite* icon = desktop.Floppy(number);
    if (icon == nullptr) return "the icon of floppy " + std::to_string(number) + " is gone";
    const gui::Point place =
        number == inserted ? shell::layout::kInsertedPlace : shell::layout::FloppyHome(number);
    const bool inPlace = icon->X() == place.x && icon->Y() == place.y;
    if (!inPlace && number != desktop.DraggedFloppy()) {
      return "the icon of floppy " + std::to_string(number) + " is at " + std::to_string(icon->X()) + "," +
             std::to_string(icon->Y()) + ", not at " + std::to_string(place.x) + "," +
             std::to_string(place.y) + (number == inserted ? " (the drive)" : " (its home)");
    }
    if (!icon->Shown()) return "the icon of floppy " + std::to_string(number) + " is not drawn";
  }
  return std::nullopt;
}

void CollectProgramNames(Lab& lab, std::set<std::string>& names) {
  auto& fs = lab.fs();
  CollectIn(fs.hardDisk.get(), names);
  for (int number = 1; number <= shell::Desktop::kFloppies; ++number) CollectIn(fs.Floppy(number), names);
}

std::optional<std::string> CheckMemory(shell::Shell& shell, const std::set<std::string>& programNames) {
  Lab& lab = shell.lab;
  const auto& programs = lab.memory().Programs();
  if (!shell.session.machineOn) {
    if (!programs.RingIsEmpty())
      return "main memory of the switched-off PC lists " + (*programs.begin())->name;
    return std::nullopt;
  }
  const std::string virusName(lab.virus().ActiveName());
  std::map<std::string, int> seen;
  int interpreters = 0;
  int running = 0;
  for (const auto& entry : programs) {
    const std::string& name = entry->name;
    if (!entry->isTsr) {
      if (!IsStartedName(name, programNames)) return "main memory lists the running " + name + ", no program";
      if (++running > 1) return "main memory lists two running programs (the second " + name + ")";
      continue;
    }
    const bool known = name == "IBMIO.SYS" || name == "IBMDOS.SYS" || name == "COMMAND.COM" ||
                       name == "COMMAND.COM (infected)" || (!virusName.empty() && name == virusName) ||
                       IsResidentTool(name, programNames);
    if (!known) return "main memory lists the resident " + name + ", which nothing loaded";
    if (name.starts_with("COMMAND.COM") && ++interpreters > 1) return "main memory lists COMMAND.COM twice";
    if (++seen[name] > 1) return "main memory lists " + name + " twice";
  }
  const bool virusListed = !virusName.empty() && seen.count(virusName) != 0;
  if (virusListed && !lab.virus().IsResident() && WatchGuardAsksAbout(lab, virusName)) return std::nullopt;
  if (virusListed != lab.virus().IsResident()) {
    return virusListed ? "main memory lists " + virusName + ", which the engine does not call resident"
                       : "the engine calls " + virusName + " resident, main memory does not list it";
  }
  return std::nullopt;
}

std::optional<std::string> CheckLaboratoryFile(shell::Shell& shell) {
  Lab& lab = shell.lab;
  const std::string text = labfile::WriteLaboratory(lab, shell::SessionSettings(shell.session));
  const labfile::LabFrame frame{lab.catalogue(), lab.console().Rows(), lab.console().Columns()};
  const auto read = labfile::ReadLaboratory(text, frame);
  if (const auto* error = std::get_if<labfile::LabFileError>(&read))
    return "the laboratory's own file is refused: line " + std::to_string(error->line) + ": " + error->reason;
  return std::nullopt;
}

}  // namespace quorix::monkey
