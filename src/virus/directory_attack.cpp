// The directory virus: its sector, and the programs of the touched
// directory and of every directory above it turned into links to it.
#include <string>
#include <vector>

#include "base/notifications.h"
#include "fsys/file_system.h"
#include "fsys/paths.h"
#include "fsys/program_files.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "virus/engine.h"
#include "virus/pick_random_file.h"

namespace quorix::virus {
namespace {

constexpr std::int32_t kSmallestVictim = 2048;

bool IsVictim(const fsys::SimFile& file) {
  return fsys::IsExecutable(file.name) && !file.Infected() && file.TotalSize() >= kSmallestVictim;
}

// The directory and those above it, the root first.
std::vector<std::shared_ptr<fsys::SimDir>> ChainFromRoot(fsys::SimDir& directory) {
  std::vector<std::shared_ptr<fsys::SimDir>> chain;
  for (auto dir = directory.shared_from_this(); dir; dir = dir->Parent()) chain.insert(chain.begin(), dir);
  return chain;
}

}  // namespace

// The sector the virus lives in; false when the guard refused to have it
// written, which ends the attack. A sector still held from an earlier
// infection (a cleaning leaves it taken) is used again.
bool Engine::TakeDirectorySector(fsys::SimDisk& disk, char letter) {
  auto& fs = machine_.fs;
  TraceMessage("", std::string(ActiveName()) + " infects sector", "");
  fs.DriveAccess(&disk);
  const bool held = disk.DirVirusSectorHeld();
  if (!held && !disk.ToggleDirVirusSector(+1)) return true;  // no room: the attack goes on without it
  if (fs.GuardCheck(fsys::WriteKind::WriteSector, std::string("in ") + letter + ":")) {
    if (!held) disk.ToggleDirVirusSector(-1);
    return false;
  }
  fs.DriveAccess(&disk);
  disk.SetDirVirusInfected();
  return true;
}

void Engine::DirectoryVirusAttack(fsys::SimDir* directory) {
  if (directory == nullptr || directory->disk == nullptr) return;
  fsys::SimDisk& disk = *directory->disk;
  auto& fs = machine_.fs;
  const char letter = fs.LetterOf(&disk);
  TraceMessage("", "Infection attack Directory virus", std::string("drive ") + letter);
  fs.DriveAccess(&disk);
  fs.AccessDelay(&disk);
  if (disk.WriteProtected()) return;
  if (!disk.DirVirusInfected() && !TakeDirectorySector(disk, letter)) return;
  if (!disk.FitsWithSpaceLeft(infectionGrowth_)) return;

  std::vector<FileInDir> targets;
  for (const auto& dir : ChainFromRoot(*directory)) {
    TraceMessage("", "Searching in", std::string(1, letter) + ":" + fsys::FullPath(*dir));
    for (const auto& file : dir->files)
      if (IsVictim(*file)) targets.push_back({file, dir});
  }
  if (targets.empty()) return;
  if (fs.GuardCheck(fsys::WriteKind::WriteFile, "[.]")) return;
  fs.DriveAccess(&disk);
  disk.LinkEntriesToDirVirus();
  fs.DriveAccess(&disk);
  machine_.notify.Changed(Notice::Disk(disk));
  TraceMessage("", std::to_string(targets.size()) + " files will be infected", "");
  // The entries point to the virus now: the files keep their size.
  for (const auto& target : targets)
    if (disk.InfectFile(*target.file, 0))
      TraceMessage("", "Infecting " + VictimPath(letter, *target.directory, *target.file), "");
}

}  // namespace quorix::virus
