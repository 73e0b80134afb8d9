// ZORADODE: appends or removes the self-check that makes a changed program stop itself.
#include "tools/signer_zoradode.h"

#include "fsys/file_system.h"
#include "fsys/messages.h"

namespace quorix::tools {

SignerTool::SignerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args)
    : AntivirusTool(machine, virus, args, "/R", Paths::Accepted) {}

void SignerTool::Work() {
  removeMode_ = HasOption("/R");
  appendMode_ = !removeMode_;
  SignDrives();
  WriteLine("");
}

void SignerTool::SignDrives() {
  const int n = SplitDriveSpecs();
  for (int i = 0; i < n; ++i) {
    if (!ResolveDriveSpec(i)) {
      DiskChanged(Spec(i).disk);
      continue;
    }
    const DriveSpec& spec = Spec(i);
    fsys::SimDisk* disk = spec.disk;
    if (disk->WriteProtected()) {
      WriteLine(fsys::message::kThisDiskWriteProtected);
    } else {
      WriteLine(appendMode_ ? "CSC append to: " : "CSC remove from: ");
      SetDriveLight(disk, true);
      if (WholeDrive()) {
        WalkTree(disk->root,
                 [&](const std::shared_ptr<fsys::SimDir>& dir) { SignDirectory(*disk, *dir, spec); });
      } else {
        SignDirectory(*disk, *spec.directory, spec);
      }
    }
    SetDriveLight(disk, false);
    DiskChanged(disk);
  }
}

// Each file gets a row of its own.
void SignerTool::SignDirectory(fsys::SimDisk& disk, fsys::SimDir& directory, const DriveSpec& spec) {
  auto& fs = machine_.fs;
  for (const auto& file : SelectedFiles(directory, spec, true)) {
    const std::string path = ToolFilePath(disk, directory, *file);
    DriveAccess(&disk);
    WriteText(path);
    // The guard's own messages, which start with an empty line, follow the path.
    if (fs.GuardCheck(fsys::WriteKind::WriteFile, path)) continue;
    if (appendMode_) {
      if (file->selfChecked) {
        WriteLine(" (untouched)");
      } else if (fs.AddSelfCheck(*file, disk)) {
        DriveAccess(&disk);
        WriteLine("");
        DiskChanged(&disk);
      } else {
        WriteLine("");
        WriteLine(fsys::message::kInsufficientSpace);
        return;  // the rest of this directory
      }
    } else if (file->RemoveSelfCheck(disk)) {
      DriveAccess(&disk);
      WriteLine("");
      DiskChanged(&disk);
    } else {
      WriteLine(" (untouched)");
    }
  }
}

}  // namespace quorix::tools
