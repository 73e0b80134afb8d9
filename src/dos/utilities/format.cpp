// FORMAT drive [/V] [/S]: erases a disk, optionally with a volume label and
// the system.
#include <string>

#include "base/upper_case.h"
#include "dos/behaviours.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "dos/utilities/system_transfer.h"
#include "fsys/file_system.h"
#include "machine/command_args.h"

namespace quorix::dos::behaviour {
namespace {

// Larger than this is the hard disk: it is asked for its label and has more
// cylinders and heads.
constexpr std::int32_t kFloppyLimitBytes = 2097152;
// The pauses only pace the messages; no disk work runs during them.
constexpr int kAbortWaitMs = 600;
constexpr int kAfterStepMs = 400;
constexpr int kBetweenTotalsMs = 200;

struct FormatOptions {
  bool askLabel = false;        // /V
  bool transferSystem = false;  // /S
};

// stepMs is the wait after each head, so cylinders * heads * stepMs gives the length of the
// progress display: 269 * 5 * 10 = 13450 ms for the hard disk, 40 * 2 * 200 = 16000 ms for a
// floppy.
struct Geometry {
  int cylinders;
  int heads;
  int stepMs;
};

constexpr Geometry kHardDiskGeometry{269, 5, 10};
constexpr Geometry kFloppyGeometry{40, 2, 200};

// No disk counts as not large, so the result of WaitForDisk can be passed in unchecked. A disk of
// exactly 2097152 bytes is still a floppy.
bool IsLarge(const fsys::SimDisk* disk) { return disk != nullptr && disk->TotalBytes() > kFloppyLimitBytes; }

// The hard disk is formatted only when the user names it by its label.
bool ConfirmLabel(Pc& pc, const fsys::SimDisk& disk, const std::string& drive) {
  auto& console = pc.console;
  console.WriteLine("Current name of disk");
  console.WriteText("drive " + drive + " " + "Enter : ");
  std::string answer;
  console.ReadLine(answer, gui::Remember::No);
  // Tested before the comparison, so that a question cut short by an event is not reported as a
  // wrong name.
  if (pc.flags.Interrupted()) return false;
  if (UpperCase(answer) == disk.Label()) return true;
  console.WriteLine("Invalid name");
  console.WriteLine("Error when formatting");
  return false;
}

// The floppy to format may be put in now; none when the drive stays empty.
fsys::SimDisk* AskForFloppy(Pc& pc, char letter, const std::string& drive) {
  auto& console = pc.console;
  console.WriteLine("new floppy in drive " + drive + " " + "insert,");
  console.WriteText("then hit return ");
  std::string answer;
  console.ReadLine(answer, gui::Remember::No);
  // The typed text is ignored. The drive is read again because the disk may have been changed
  // during the wait; this disk, not the one found earlier, is formatted.
  return pc.fs.drives.DiskIn(letter);
}

// Display only: Format has already erased the disk when this runs.
void ShowProgress(Pc& pc, const fsys::SimDisk& disk) {
  auto& console = pc.console;
  const Geometry geometry = IsLarge(&disk) ? kHardDiskGeometry : kFloppyGeometry;
  for (int cylinder = 0; cylinder < geometry.cylinders; ++cylinder) {
    for (int head = 0; head < geometry.heads; ++head) {
      // Going back to column 4 of the same row overwrites the previous pair. Cylinder numbers only
      // grow, so a shorter text never leaves old digits behind.
      console.SetCursor(4, console.CursorRow());
      console.WriteText("Head: " + std::to_string(head) + "  " + "Cylinder: " + std::to_string(cylinder));
      pc.platform.Wait(geometry.stepMs);
    }
  }
}

void AskVolumeLabel(Pc& pc, fsys::SimDisk& disk) {
  auto& console = pc.console;
  console.WriteText("Volume label (11 characters, ENTER for none)?");
  std::string answer;
  console.ReadLine(answer, gui::Remember::No);
  if (pc.flags.Interrupted()) return;
  disk.SetLabel(answer);  // as typed: neither cut to 11 nor upper-cased
  console.WriteLine("");
  pc.platform.Wait(kAfterStepMs);
}

// Runs before any system transfer, so both lines show the full capacity and not what the system
// files leave.
void ShowCapacity(Pc& pc, const fsys::SimDisk& disk) {
  auto& fs = pc.fs;
  auto& console = pc.console;
  fs.SetDriveLight(&disk, true);
  fs.AccessDelay(&disk);
  const std::string capacity = std::to_string(disk.TotalBytes());
  console.WriteLine("   " + capacity + " " + "bytes total");
  pc.platform.Wait(kBetweenTotalsMs);
  console.WriteLine("   " + capacity + " " + "Byte available on this disk");
  fs.SetDriveLight(&disk, false);
}

}  // namespace

void Format(Pc& pc, const CommandArgs& args, bool /*modified*/) {
  const char letter = utilities::DriveArgument(pc, args, 3);
  if (letter == 0) return;
  FormatOptions options;
  // words[1] is the drive, so options start at 2 and may come in either order, as in A: /S /V. A
  // word that is neither option is skipped without a message.
  for (int k = 2; k <= args.count; ++k) {
    const std::string& word = args.words[static_cast<std::size_t>(k)];
    if (word == "/V") options.askLabel = true;
    if (word == "/S") options.transferSystem = true;
  }
  auto& console = pc.console;
  const std::string& drive = args.words[1];

  auto& fs = pc.fs;
  fsys::SimDisk* disk = fs.WaitForDisk(letter);
  if (pc.flags.Interrupted()) return;
  const auto kind = letter == 'C' ? fsys::WriteKind::FormatHardDisk : fsys::WriteKind::FormatFloppy;
  // True means refused. The guard is asked before the label or floppy question, and the guard's
  // own question can be interrupted, hence the second test below.
  if (fs.GuardCheck(kind, "")) return;
  if (pc.flags.Interrupted()) return;
  // The size of the disk decides here, while the guard's kind above went by the drive letter.
  if (IsLarge(disk)) {
    if (!ConfirmLabel(pc, *disk, drive)) return;
  } else {
    disk = AskForFloppy(pc, letter, drive);
  }
  if (pc.flags.Interrupted()) return;

  // disk may be none here if the floppy drive stayed empty; the light then shown is that of drive
  // A: and the delay is the long one.
  fs.SetDriveLight(disk, true);
  fs.AccessDelay(disk);
  // Write protection is tested only now, after the floppy question, so it is judged on the disk
  // actually in the drive.
  if (disk == nullptr || disk->WriteProtected()) {
    pc.platform.Wait(kAbortWaitMs);
    console.WriteLine(disk == nullptr ? "no disk in drive -" : "write protection -");
    console.WriteLine("Formatting is not possible");
    console.WriteLine("Formatting aborted");
    fs.SetDriveLight(disk, false);
    return;
  }
  fs.Format(*disk, "", 0);
  console.WriteLine("");
  ShowProgress(pc, *disk);
  fs.SetDriveLight(disk, false);
  console.SetCursor(1, console.CursorRow());
  // The trailing blanks wipe the last progress text, which starts at column 4 and for the hard
  // disk, with its 22 characters, ends in column 25.
  console.WriteLine("Formatting completed              ");
  console.WriteLine("");
  pc.platform.Wait(kAfterStepMs);

  if (options.askLabel) {
    AskVolumeLabel(pc, *disk);
    if (pc.flags.Interrupted()) return;
  }
  ShowCapacity(pc, *disk);
  if (options.transferSystem) utilities::TransferSystem(pc, *disk);
  pc.notify.Changed(Notice::Disk(*disk));
}

}  // namespace quorix::dos::behaviour
