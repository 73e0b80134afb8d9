// ZIRERAZU: records checksums of files and boot sectors and later names what changed.
#include "tools/checker_zirerazu.h"

#include <string>

#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "fsys/paths.h"
#include "tools/checker_data_file.h"

namespace quorix::tools {
namespace {

// Sets checksum marks on files and boot sectors, drops them, or tests them, and keeps their total
// in ZIRERAZU.DAT in the root of the drive. CheckDrives takes the drive arguments in turn:
// RecordOrRemove changes the marks and then the data file, and Test runs after it, so a drive
// given both /A and /C is recorded before it is tested. The marks belong to the file and disk
// objects. entryCount_ serves both steps, first as the change for the data file, then as the
// number of modified items, which is why Test sets it back. A false result from CheckDataPresent
// or RecordOrRemove ends the run for the remaining drives too.
constexpr int kChecksumMs = 200;
constexpr std::size_t kProgressWidth = 40;
constexpr std::size_t kProgressMaxPad = 25;

}  // namespace

CheckerTool::CheckerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args)
    : AntivirusTool(machine, virus, args, "/A/C/R +B", Paths::Accepted) {}

void CheckerTool::Work() {
  removeMode_ = HasOption("/R");
  buildMode_ = HasOption("/A");
  testMode_ = HasOption("/C");
  if (!CheckDrives()) return;
  WriteLine("");
}

// A lone path such as C: is refused, since lastParamIndex is 0 and there is no slash in
// optionText. From two parameters on, only CheckToolParameters decides.
bool CheckerTool::ParametersRefused() {
  // At least one option with "/" is needed when only one parameter is given.
  if (lastParamIndex == -1 || (lastParamIndex == 0 && optionText.find('/') == std::string::npos)) {
    WriteLineBlank("Parameter failure.");
    return true;
  }
  return CheckToolParameters();
}

bool CheckerTool::CheckDataPresent(const fsys::SimDisk& disk) {
  const std::string root = std::string(1, LetterOf(&disk)) + ":\\";
  const auto data = check_data::Find(machine_.fs, *disk.root);
  if (!data) {
    WriteLine("ZIRERAZU.DAT not  found in " + root);
  } else if (data->TotalSize() == 0) {
    WriteLine("No checksum found in " + root + "ZIRERAZU.DAT");
  } else {
    return true;
  }
  // CheckDrives returns at once on false and does not reach its own call that puts the light out,
  // so it is done here.
  SetDriveLight(&disk, false);
  return false;
}

bool CheckerTool::CheckDrives() {
  const int n = SplitDriveSpecs();
  for (int i = 0; i < n; ++i) {
    // An argument that cannot be resolved costs only itself, while the false returns further down
    // end the whole run.
    if (!ResolveDriveSpec(i)) {
      DiskChanged(Spec(i).disk);
      continue;
    }
    const DriveSpec& spec = Spec(i);
    fsys::SimDisk& disk = *spec.disk;
    // Counted afresh for each drive, because the number goes into that drive's own data file.
    entryCount_ = 0;
    SetDriveLight(&disk, true);
    if (buildMode_) {
      WriteLine("Build up checksum for:");
    } else if (removeMode_) {
      WriteLine("Remove checksum of:");
      if (!CheckDataPresent(disk)) return false;
    }
    if (testMode_) {
      if (!CheckDataPresent(disk)) return false;
      WriteLine("checksum test:");
    }
    // Testing is passed over as well on a write-protected disk, and the loop goes on with the next
    // drive.
    if (disk.WriteProtected()) {
      WriteLineBlank(fsys::message::kThisDiskWriteProtected);
    } else {
      DriveAccess(&disk);
      if ((removeMode_ || buildMode_) && !RecordOrRemove(disk, spec)) return false;
      if (testMode_) Test(disk, spec, n);
    }
    SetDriveLight(&disk, false);
    DiskChanged(&disk);
  }
  // After a test that found modified files no closing line is written, so the progress text of the
  // last file can still stand on this row.
  ClearRow(CursorRow());
  return true;
}

bool CheckerTool::RecordOrRemove(fsys::SimDisk& disk, const DriveSpec& spec) {
  auto& fs = machine_.fs;
  // An empty path counts as all files only when the root holds a data file; *.* counts either way.
  // The result matters for removal alone, where it brings up the question below.
  const bool allFiles = spec.text == "*.*" || (spec.text.empty() && check_data::Find(fs, *disk.root));
  if (removeMode_ && allFiles && !HasOption("+B")) {
    const std::string answer = Ask("Are you sure (Y/N)?  ");
    if (EventPending() || answer != "Y") return false;
  }
  // On a whole drive +B means the boot sector alone, -B the files alone, and neither option means
  // both. With a directory named, the files are always taken and the boot sector joins them only
  // with +B.
  if (WholeDrive()) {
    if (HasOption("+B")) {
      RecordBootSector(buildMode_, disk);
    } else {
      if (!HasOption("-B")) RecordBootSector(buildMode_, disk);
      WalkTree(disk.root, [&](const std::shared_ptr<fsys::SimDir>& dir) {
        RecordDirectory(buildMode_, disk, *dir, spec);
      });
    }
  } else {
    if (HasOption("+B")) RecordBootSector(buildMode_, disk);
    RecordDirectory(buildMode_, disk, *spec.directory, spec);
  }
  // With both counts at zero no mark was touched, so the data file is left as it is.
  if (entryCount_ <= 0 && bootEntryCount_ <= 0) return true;

  const char letter = LetterOf(&disk);
  WriteLine(std::string("Create new ZIRERAZU.DAT in ") + letter + ":\\");
  // True means that the write was refused. The marks were already changed above, which is why they
  // have to be dealt with here.
  if (fs.GuardCheck(fsys::WriteKind::WriteFile, std::string(1, letter) + ":\\ZIRERAZU.DAT")) {
    SetDriveLight(&disk, false);
    disk.DropAllChecksums();  // no record of them is kept
    return false;
  }
  if (const auto data = check_data::Find(fs, *disk.root)) {
    // Update takes a signed change, not a new total: three files and one boot sector give +4 when
    // recorded and -4 when removed.
    const std::int32_t entries = removeMode_ ? -entryCount_ - bootEntryCount_ : entryCount_ + bootEntryCount_;
    if (!check_data::Update(disk, *data, entries)) WriteLine(fsys::message::kInsufficientSpace);
  } else {
    const std::int32_t entries = entryCount_ + (HasOption("+B") ? 1 : 0);
    if (!check_data::Create(fs, *disk.root, entries, fs.SimNow())) {
      // Entries without their record would be reported as missing later.
      WriteLine(fs.LastError());
      disk.DropAllChecksums();
    }
  }
  DriveAccess(&disk);
  return true;
}

void CheckerTool::Test(fsys::SimDisk& disk, const DriveSpec& spec, int driveSpecs) {
  // RecordOrRemove may have left its own count here. From now on entryCount_ counts modified
  // items, and linesSinceHeading_ counts the lines that stay on screen, missing checksums
  // included.
  entryCount_ = 0;
  linesSinceHeading_ = 0;
  std::string dirText;
  // The choice mirrors the one in RecordOrRemove, and the two must change together; otherwise /C
  // would report as missing what /A had passed over.
  if (WholeDrive()) {
    if (HasOption("+B")) {
      TestBootSector(disk);
    } else {
      if (!HasOption("-B")) TestBootSector(disk);
      WalkTree(disk.root, [&](const std::shared_ptr<fsys::SimDir>& dir) { TestDirectory(disk, *dir, spec); });
    }
  } else {
    if (HasOption("+B")) TestBootSector(disk);
    TestDirectory(disk, *spec.directory, spec);
    dirText = fsys::FullPath(*spec.directory);
  }
  if (entryCount_ == 0) {
    // Over the heading when nothing but progress texts followed it; a list
    // of missing checksums stays, and the line goes below it.
    SetColumn(1);
    // Three missing checksums and nothing modified give 3 here, so the row is only cleared. At 0
    // the cursor goes up one row and the closing line replaces the heading.
    if (linesSinceHeading_ == 0) {
      SetRow(CursorRow() - 1);
    } else {
      ClearRow(CursorRow());
    }
    WriteLine(std::string("No file modified in ") + LetterOf(&disk) + ":" + dirText);
  } else if (driveSpecs > 1) {
    // Sets the list of modified items apart from what the next drive writes.
    WriteLine("");
  }
}

bool CheckerTool::ConfirmOverwrite() {
  const std::string answer = Ask("Already exists. Overwrite (Y/N)? ");
  // False stands for a refusal and for a pending event alike; RecordDirectory asks EventPending
  // again to tell them apart.
  return !EventPending() && answer == "Y";
}

void CheckerTool::RecordBootSector(bool build, fsys::SimDisk& disk) {
  // Removal neither asks nor waits, and a boot sector without a mark is passed over without a line
  // or a count.
  if (!build) {
    if (!disk.BootChecksumRecorded()) return;
    disk.DropBootChecksum();
    ++bootEntryCount_;
    WriteLine("Boot sector");
    DriveAccess(&disk);
    return;
  }
  WriteLine("Boot sector");
  if (disk.BootChecksumRecorded() && !ConfirmOverwrite()) return;
  Wait(kChecksumMs);
  ++bootEntryCount_;
  DriveAccess(&disk);
  disk.RecordBootChecksum();
}

void CheckerTool::RecordDirectory(bool build, fsys::SimDisk& disk, const fsys::SimDir& directory,
                                  const DriveSpec& spec) {
  for (const auto& file : SelectedFiles(directory, spec, false)) {
    // The data file is created or updated after the files are recorded, so a checksum of it taken
    // here would soon be out of date.
    if (check_data::IsDataFile(*file)) continue;
    const std::string path = ToolFilePath(disk, directory, *file);
    if (!build) {
      if (!file->checksumRecorded) continue;
      WriteLine(path);
      file->DropChecksum();
      ++entryCount_;
      continue;
    }
    WriteLine(path);
    DriveAccess(&disk);
    if (file->checksumRecorded) {
      const bool overwrite = ConfirmOverwrite();
      if (EventPending()) return;  // the rest of this directory
      if (!overwrite) continue;
    }
    Wait(kChecksumMs);
    file->RecordChecksum();
    ++entryCount_;  // an overwritten entry counts again
  }
}

void CheckerTool::TestBootSector(fsys::SimDisk& disk) {
  // Written without a line break, so that " modified" or " checksum missing" completes the row.
  // With neither, the next file's text goes over it.
  WriteText("Boot sector");
  DriveAccess(&disk);
  Wait(kChecksumMs);
  if (disk.BootInfected() && disk.BootChecksumChanged()) {
    if (ChangeVisible(Place::Text)) {
      WriteLine(" modified");
      ++linesSinceHeading_;
      ++entryCount_;
    } else {
      // A change the virus hides is not counted, so the closing line can still say that nothing
      // was modified.
      MissedVirus(Place::Text, "Boot sector");
    }
  }
  if (!disk.BootChecksumRecorded()) {
    WriteLine(" checksum missing");
    ++linesSinceHeading_;
  }
}

void CheckerTool::TestDirectory(fsys::SimDisk& disk, const fsys::SimDir& directory, const DriveSpec& spec) {
  for (const auto& file : SelectedFiles(directory, spec, false)) {
    // Brings the cursor back over the progress text of the file before, which ended without a line
    // break.
    SetColumn(1);
    if (check_data::IsDataFile(*file)) continue;
    const std::string path = ToolFilePath(disk, directory, *file);
    // Without a mark there is nothing to compare, so the file gets its line at once and skips the
    // wait. It raises linesSinceHeading_ but not entryCount_, as it is not a modified file.
    if (!file->checksumRecorded) {
      WriteLine(path + " checksum missing");
      ++linesSinceHeading_;
      continue;
    }
    WriteProgress(path, kProgressWidth, kProgressMaxPad);
    DriveAccess(&disk);
    Wait(kChecksumMs);
    if (!file->ChecksumChanged()) continue;
    if (ChangeVisible(Place::Text)) {
      SetColumn(1);
      WriteLine(path + " modified");
      ++linesSinceHeading_;
      ++entryCount_;
    } else {
      MissedVirus(Place::Text, path);
    }
  }
}

}  // namespace quorix::tools
