#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fsys/sim_clock.h"
#include "fsys/sim_disk.h"
#include "tools/watch_settings.h"
#include "virus/engine.h"
#include "virus/virus_entry.h"

namespace quorix::labfile {

// What the shell keeps of a laboratory: the lab below it does not know them,
// but a laboratory file holds them.
struct ShellSettings {
  bool machineOn = true;
  bool redColoring = true;
  bool infectionMarks = false;
  bool threeInchDisks = false;
};

// A laboratory read from a file into a state of its own, checked in full
// before anything of the running laboratory changes (RestoreLaboratory).
struct LaboratoryState {
  static constexpr std::size_t kDisks = 6;  // the hard disk, then floppies 1 to 5

  ShellSettings shell;
  bool traceMode = true;

  std::array<std::unique_ptr<fsys::SimDisk>, kDisks> disks;
  int floppyInDrive = 0;  // 0: drive A: is empty
  char currentDrive = 'C';
  std::string searchPath;
  // The simulated date and time as they stood when saved; none: the host's.
  std::optional<fsys::SimCalendarDate> date;
  std::optional<fsys::SimClockTime> time;

  const virus::VirusEntry* chosenVirus = nullptr;  // entries of the running lab's catalogue
  const virus::VirusEntry* activeVirus = nullptr;
  virus::VirusEntry userVirus;
  virus::EngineCounters engine;
  tools::WatchSettings watch;

  std::vector<std::string> residents;    // the programs that stay resident, in load order
  std::vector<std::string> consoleRows;  // row 1 first
  int consoleColumn = 1;
  int consoleRow = 1;
};

// Why a file was refused: its line (1 is the first; 0 for the file as a
// whole) and the reason.
struct LabFileError {
  int line = 0;
  std::string reason;
};

}  // namespace quorix::labfile
