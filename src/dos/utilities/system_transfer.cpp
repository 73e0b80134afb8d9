/*
 * Shared by SYS and FORMAT: one function reads the drive argument, the other makes a disk
 * bootable. The transfer replaces the system files one by one through the checked file operations,
 * and writes the boot sector only when all of them are in place.
 */
#include "dos/utilities/system_transfer.h"

#include <array>

#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "dos/preset_files.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"

namespace quorix::dos::utilities {
namespace {

constexpr std::array<PresetFile, 3> kSystemFiles{kIbmIo, kIbmDos, kCommand};

// An old file of that name goes first; a read-only one stays, and the new
// file then cannot be added.
bool WriteSystemFile(Pc& pc, fsys::SimDir& root, const PresetFile& preset) {
  auto& fs = pc.fs;
  auto file = MakePresetFile(preset);
  // The result is not needed: if the old file stays, AddFile refuses the same name, and its
  // message replaces the one from DeleteFile in LastError.
  if (const auto old = fs.FindFile(file->name, root)) fs.DeleteFile(*old, root);
  if (fs.AddFile(file, root)) return true;
  auto& console = pc.console;
  console.WriteLine(fs.LastError());
  console.WriteLine("Error during transfer of system files");
  return false;
}

}  // namespace

bool TransferSystem(Pc& pc, fsys::SimDisk& disk) {
  pc.fs.DriveAccess(&disk);
  const auto root = disk.root;  // kept: the root must outlive a guard's question
  if (!root) return false;
  for (const PresetFile& preset : kSystemFiles) {
    if (!WriteSystemFile(pc, *root, preset)) return false;
  }
  disk.WriteSystemBootSector();
  pc.notify.Changed(Notice::Infection());
  pc.console.WriteLine("System files transferred");
  pc.notify.Changed(Notice::Disk(disk));
  return true;
}

char DriveArgument(Pc& pc, const CommandArgs& args, int maxCount) {
  auto& console = pc.console;
  if (args.count == 0) {
    console.WriteLine("You must supply a drive letter");
    return 0;
  }
  // FORMAT passes 3 for the drive and two options, SYS passes 1.
  if (args.count > maxCount) {
    console.WriteLine(fsys::message::kInvalidParameterCount);
    return 0;
  }
  // Exists because count is at least 1 here. The match is exact, so A without the colon is an
  // invalid drive.
  const std::string& word = args.words[1];
  if (word == "A:") return 'A';
  if (word == "C:") return 'C';
  console.WriteLine(fsys::message::kInvalidDrive);
  return 0;
}

}  // namespace quorix::dos::utilities
