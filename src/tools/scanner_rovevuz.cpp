// ROVEVUZ: the signature scanner of memory, boot sectors and program files.
#include "tools/scanner_rovevuz.h"

#include <string>

#include "fsys/file_system.h"
#include "fsys/paths.h"
#include "virus/observation.h"
#include "virus/virus_entry.h"

namespace quorix::tools {
namespace {

// Looks for the virus in main memory, then in the boot sector and the selected files of each drive
// argument, and ends with one verdict for all of them. ScanMemory, ScanBootSector and
// ScanDirectory share virusFound_, which they set but do not clear, so a single hit anywhere
// decides the verdict. An infection the virus hides goes to MissedVirus and leaves the verdict
// untouched.
constexpr int kMemoryStepKb = 64;
constexpr int kMemoryKb = 640;
constexpr int kMemoryStepMs = 500;
constexpr std::size_t kProgressWidth = 39;
constexpr std::size_t kProgressMaxPad = 24;

}  // namespace

ScannerTool::ScannerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args)
    : AntivirusTool(machine, virus, args, "/SM", Paths::Accepted) {}

void ScannerTool::Work() {
  skipMemory_ = HasOption("/SM");
  ScanMemory();
  ScanDrives();
  if (virusFound_) {
    WriteLineBlank("Found signature of virus: " + ShownVirusName(virus_.observation));
  } else {
    WriteLineBlank("No virus signature was found.");
  }
}

void ScannerTool::ScanMemory() {
  if (skipMemory_) return;
  WriteLine("Checking memory for all known viruses.");
  // The counter runs on one row, each value over the last.
  for (int kb = kMemoryStepKb; kb <= kMemoryKb; kb += kMemoryStepKb) {
    // Runs ten times, from 64KB to 640KB inclusive, which makes 5000 ms of waiting. WriteLine
    // moves to the next row, so the cursor has to be put back up for the next value.
    WriteLine(std::to_string(kb) + "KB");
    SetRow(CursorRow() - 1);
    Wait(kMemoryStepMs);
  }
  // The cursor stands on the counter's row here. That row and the heading above it are both
  // cleared, and the result is written where the heading was.
  ClearRow(CursorRow());
  SetRow(CursorRow() - 1);
  ClearRow(CursorRow());
  if (!VirusActiveNow()) {
    WriteLine(" Main memory (Ok)");
  } else if (VirusVisible(Place::Memory)) {
    WriteLine(" Main memory infected.");
    virusFound_ = true;
  } else {
    MissedVirus(Place::Memory, "");
  }
}

void ScannerTool::ScanDrives() {
  const int n = SplitDriveSpecs();
  for (int i = 0; i < n; ++i) {
    // An argument that cannot be resolved is passed over without a summary; the other drives are
    // still scanned.
    if (!ResolveDriveSpec(i)) continue;
    const DriveSpec& spec = Spec(i);
    fsys::SimDisk* disk = spec.disk;
    SetDriveLight(disk, true);
    WriteLine(std::string("Start scanning on ") + LetterOf(disk) + ":");
    // Done even when the argument names a directory; WholeDrive only decides which files follow.
    ScanBootSector(*disk);
    std::string dirText;
    if (WholeDrive()) {
      WalkTree(disk->root,
               [&](const std::shared_ptr<fsys::SimDir>& dir) { ScanDirectory(*disk, *dir, spec); });
    } else {
      ScanDirectory(*disk, *spec.directory, spec);
      dirText = fsys::FullPath(*spec.directory);
    }
    SetDriveLight(disk, false);
    // Over the last progress text.
    ClearRow(CursorRow());
    SetColumn(2);
    WriteLine(std::to_string(filesScanned_) +
              (filesScanned_ > 1 ? " files were scanned." : " file was scanned."));
    WriteLine(std::string(" Virus scan completed in ") + LetterOf(disk) + ":" + dirText);
    // Set back only after the summary has read it, so the next drive starts from 0.
    filesScanned_ = 0;
  }
}

void ScannerTool::ScanBootSector(fsys::SimDisk& disk) {
  WriteText(" Boot sector");
  // Puts the cursor back on the B of the text just written, so that either result line replaces
  // it. A hidden virus gets no result line.
  SetColumn(2);
  DriveAccess(&disk);
  if (!disk.BootInfected()) {
    WriteLine("Boot sector (Ok)");
  } else if (VirusVisible(Place::BootSector)) {
    WriteLine("Boot sector infected.");
    virusFound_ = true;
  } else {
    MissedVirus(Place::BootSector, "");
  }
}

void ScannerTool::ScanDirectory(fsys::SimDisk& disk, const fsys::SimDir& directory, const DriveSpec& spec) {
  for (const auto& file : SelectedFiles(directory, spec, true)) {
    SetDriveLight(&disk, true);
    const std::string path = ToolFilePath(disk, directory, *file);
    SetColumn(2);
    WriteProgress(path, kProgressWidth, kProgressMaxPad);
    DriveAccess(&disk);
    if (file->Infected()) {
      if (VirusVisible(Place::Text)) {
        // The line starts one column before the progress text, and its leading blank makes the
        // path land on the same columns.
        SetColumn(1);
        WriteLine(" " + path + " infected.");
        virusFound_ = true;
      } else {
        MissedVirus(Place::Text, path);
      }
    }
    // Infected, hidden and uninfected files all count, as the number tells how many were examined.
    ++filesScanned_;
  }
}

}  // namespace quorix::tools
