// RODIZADA: removes the planted virus from boot sectors, directories and programs.
#include "tools/cleaner_rodizada.h"

#include <algorithm>
#include <string>

#include "base/notifications.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "fsys/paths.h"
#include "virus/observation.h"
#include "virus/virus_entry.h"

namespace quorix::tools {
namespace {

// Takes the virus out of boot sectors, directories and programs, or deletes the infected programs
// when /D is given. For each drive argument CleanDrives writes the heading, treats the boot sector
// in recover mode, and then runs either the directory virus repair or the file pass, not both;
// ReportCleanResult closes the file pass. An infection the virus hides is handed to MissedVirus
// and stays where it is. GuardCheck answers true when a change is refused. The first
// write-protected disk ends the run for the drives after it.
constexpr std::size_t kProgressWidth = 39;
constexpr std::size_t kProgressMaxPad = 24;
constexpr int kDirectoryRecoveryMs = 400;

std::string InDrive(char letter) { return std::string("in ") + letter + ":"; }

}  // namespace

CleanerTool::CleanerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args)
    : AntivirusTool(machine, virus, args, "/D", Paths::Accepted) {}

void CleanerTool::Work() {
  deleteMode_ = HasOption("/D");
  recoverMode_ = !deleteMode_;
  CleanDrives();
  WriteLine("");
  // Reached also when CleanDrives stopped early at a write-protected disk, since drives before it
  // may already have been cleaned.
  machine_.notify.UpdateDesktopColours();
  machine_.notify.Changed(Notice::Infection());
}

void CleanerTool::CleanDrives() {
  const virus::VirusEntry* active = virus_.observation.ActiveVirus();
  const int n = SplitDriveSpecs();
  for (int i = 0; i < n; ++i) {
    if (!ResolveDriveSpec(i)) {
      DiskChanged(Spec(i).disk);
      continue;
    }
    const DriveSpec& spec = Spec(i);
    fsys::SimDisk* disk = spec.disk;
    const char letter = LetterOf(disk);
    if (disk->WriteProtected()) {
      WriteLineBlank(fsys::message::kThisDiskWriteProtected);
      return;
    }
    SetDriveLight(disk, true);
    WriteLine(std::string("Start cleaning on ") + letter + ":");
    // ReportCleanResult reads this to decide whether the boot line may be written over, so it must
    // not carry over from the drive before.
    bootLineRecovered_ = false;
    bool filePass = true;
    if (deleteMode_) {
      WriteLine("Delete infected files: ");
    } else {
      const bool bootWritten = RecoverBootSector(*disk);
      // A boot infection the cleaner cannot see is reported as ok.
      if (!bootRecovered_ && bootWritten) {
        // Without a recovery the words "Boot sector" still stand on this row with no line break,
        // and the ok line takes their place.
        ClearRow(CursorRow());
        WriteLine("Boot sector is ok.");
      }
      // Both must hold: the active virus infects directories and this disk carries it. The repair
      // then stands in for the file pass, so no file is examined and no closing report is written.
      if (active != nullptr && active->Has(virus::VirusFeature::DirectoryInfector) &&
          disk->DirVirusInfected()) {
        RecoverBadCluster(*disk);
        filePass = false;
      }
    }
    if (filePass) {
      std::string dirText;
      if (WholeDrive()) {
        if (recoverMode_) WriteLine("Recover infected files:");
        WalkTree(disk->root,
                 [&](const std::shared_ptr<fsys::SimDir>& dir) { CleanDirectory(*disk, *dir, spec); });
      } else {
        CleanDirectory(*disk, *spec.directory, spec);
        dirText = fsys::FullPath(*spec.directory);
      }
      ReportCleanResult(*disk, dirText);
    }
    SetDriveLight(disk, false);
    // Cleared only after ReportCleanResult has read it.
    filesHandled_ = 0;
    DiskChanged(disk);
  }
}

// True does not mean that something was cured. A sector that is not infected gives it, and so does
// one whose virus is out of sight; bootRecovered_ is what marks a cure.
bool CleanerTool::RecoverBootSector(fsys::SimDisk& disk) {
  SetColumn(2);
  WriteText("Boot sector");
  DriveAccess(&disk);
  if (disk.BootInfected()) {
    if (VirusVisible(Place::Text)) {
      if (machine_.fs.GuardCheck(fsys::WriteKind::WriteSector, InDrive(LetterOf(&disk)))) {
        SetDriveLight(&disk, false);
        return false;
      }
      bootRecovered_ = true;
      bootLineRecovered_ = true;
      disk.CureBoot();
      WriteLine(" recovered.");
    } else {
      MissedVirus(Place::Text, "Boot sector");
    }
  }
  SetColumn(1);
  return true;
}

// The directory virus: its sector given back, and every directory entry
// pointing to the programs again.
void CleanerTool::RecoverBadCluster(fsys::SimDisk& disk) {
  auto& fs = machine_.fs;
  const char letter = LetterOf(&disk);
  WriteLine("Recover bad cluster.");
  DriveAccess(&disk);
  // The sector is given back before the guard is asked. A refusal takes it again with +1 and
  // returns, so the infected flag is cleared only after consent and the directories are not
  // reached.
  if (disk.ToggleDirVirusSector(-1)) {
    if (fs.GuardCheck(fsys::WriteKind::WriteSector, InDrive(letter))) {
      disk.ToggleDirVirusSector(+1);
      SetDriveLight(&disk, false);
      return;
    }
    DriveAccess(&disk);
    disk.ClearDirVirusInfected();
  }
  if (!disk.DirVirusActive()) return;
  WriteLine("Recover infected Directories");
  // A refusal at this point comes after the sector step, which stays done; only the directory
  // entries are left alone.
  if (fs.GuardCheck(fsys::WriteKind::WriteFile, std::string(1, letter) + ":\\.")) return;
  // Read before CleanDisk, so that the test after it rests on the state the sector step left,
  // whatever the cleaning does to the flag.
  const bool sectorLeft = disk.DirVirusInfected();
  disk.CleanDisk(fsys::Exactness::Exact);
  if (sectorLeft) disk.InfectBoot();
  Wait(kDirectoryRecoveryMs);
  DriveAccess(&disk);
  disk.UnlinkEntriesFromDirVirus();
}

// Only a virus of known length can be cut off again.
bool CleanerTool::Recoverable(const fsys::SimFile& file) const {
  const virus::VirusEntry* active = virus_.observation.ActiveVirus();
  // A virus that adds 0 bytes, or no active virus at all, leaves no length to cut off;
  // CleanDirectory then reports the file as failed.
  if (active == nullptr || active->sizeIncrease <= 0) return false;
  return virus_.observation.InfectsKindOf(file);
}

bool CleanerTool::ConfirmReadOnly(const fsys::SimFile& file, const std::string& path,
                                  std::string_view question) {
  if (!file.IsReadOnly()) return true;
  SetColumn(1);
  WriteLine(path + " is write protected.");
  const std::string answer = Ask(std::string(question) + " ");
  return answer == "Y";
}

void CleanerTool::CleanDirectory(fsys::SimDisk& disk, fsys::SimDir& directory, const DriveSpec& spec) {
  auto& fs = machine_.fs;
  for (const auto& file : SelectedFiles(directory, spec, true)) {
    // A file an earlier deletion of this pass took out is gone.
    if (!directory.files.Contains(file.get())) continue;
    const std::string path = ToolFilePath(disk, directory, *file);
    SetColumn(1);
    WriteProgress(" " + path, kProgressWidth + 1, kProgressMaxPad);
    DriveAccess(&disk);
    // A file that is not infected shows up only as progress text and is not counted.
    if (!file->Infected()) continue;
    if (!VirusVisible(Place::Text)) {
      MissedVirus(Place::Text, path);
      continue;
    }
    if (deleteMode_) {
      if (fs.GuardCheck(fsys::WriteKind::DeleteFiles, path)) continue;
      if (!ConfirmReadOnly(*file, path, "Continue deleting (Y/N)? ")) continue;
      // The attributes go only after the guard and the user have agreed, so a refused file keeps
      // them.
      file->SetAttributes(0);
      if (fs.DeleteFile(*file, directory)) {
        SetColumn(1);
        WriteLine(" " + path + " (deleted)");
        ++filesHandled_;
      }
    } else if (Recoverable(*file)) {
      if (fs.GuardCheck(fsys::WriteKind::WriteFile, path)) {
        SetDriveLight(&disk, false);
        continue;
      }
      if (!ConfirmReadOnly(*file, path, "Continue recovering (Y/N)? ")) continue;
      DriveAccess(&disk);
      SetColumn(1);
      WriteLine(" " + path + " recovered.");
      // The virus's bytes go, and with them the space they took.
      disk.DisinfectFile(*file, fsys::Exactness::Exact);
      ++filesHandled_;
    } else {
      SetColumn(1);
      WriteLine(" " + path + " (failed)");
      // A failure counts as handled too; otherwise ReportCleanResult would say that there was no
      // file to recover.
      ++filesHandled_;
    }
  }
}

void CleanerTool::ReportCleanResult(fsys::SimDisk& disk, const std::string& dirText) {
  if (filesHandled_ != 0) {
    DiskChanged(&disk);
  } else {
    // Over the heading or the boot line; a recovered boot sector stays in sight.
    if (!(bootLineRecovered_ && !WholeDrive())) SetRow(CursorRow() - 1);
    ClearRow(CursorRow());
    WriteLine(std::string(recoverMode_ ? "No file to recovered in " : "No file deleted in ") +
              LetterOf(&disk) + ":" + dirText);
  }
  // When files were handled nothing was written above, and the last progress text can still stand
  // on this row.
  ClearRow(CursorRow());
}

}  // namespace quorix::tools
