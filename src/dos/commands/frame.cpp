/*
 * Holds the steps that the commands share: turning an argument into disk, directory and leaf, and
 * formatting the columns of a listing. Resolving runs in a fixed order of virus hook, event check,
 * drive check and drive access, and a command goes on only if it gets a result.
 */
#include "dos/commands/frame.h"

#include <string>

#include "base/aligned_number.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "machine/command_args.h"
#include "virus/moments.h"

namespace quorix::dos::commands {

std::optional<fsys::ResolvedArg> ResolveArgument(Pc& pc, const CommandArgs& args, int k, VirusHook hook,
                                                 Access access) {
  auto& fs = pc.fs;
  fsys::ResolvedArg arg = fs.ResolveArg(args.words.at(static_cast<std::size_t>(k)));
  // Neither disk nor directory has been checked at this point, so the pointer handed over may be
  // null.
  if (hook == VirusHook::BeforeEventCheck) pc.virus.DirectoryTouched(arg.directory.get());
  // This comes before the drive check, so a pending event ends the command silently, even when the
  // drive is invalid.
  if (pc.flags.eventPending) return std::nullopt;
  if (hook == VirusHook::AfterEventCheck) pc.virus.DirectoryTouched(arg.directory.get());
  if (arg.disk == nullptr) {
    WriteLine(pc, fsys::message::kInvalidDrive);
    return std::nullopt;
  }
  pc.virus.DriveAccessed(fs.LetterOf(arg.disk));
  switch (access) {
    case Access::Flash:
      fs.DriveAccess(arg.disk);
      break;
    case Access::LightStaysOn:
      fs.SetDriveLight(arg.disk, true);
      fs.AccessDelay(arg.disk);
      break;
    case Access::None:
      break;
  }
  return arg;
}

void WriteLine(Pc& pc, std::string_view text) { pc.console.WriteLine(text); }

std::string TwoDigits(int n) { return AlignedNumber(n, 2, '0'); }

std::string ListingDate(const fsys::SimDateTime& stamp) {
  // Adding 100 keeps the result within 0 to 99 for negative years too: 1986 gives 86, and -14 also
  // gives 86.
  const int year = ((stamp.year % 100) + 100) % 100;
  return TwoDigits(stamp.day) + "." + TwoDigits(stamp.month) + "." + TwoDigits(year);
}

std::string ListingTime(const fsys::SimDateTime& stamp) {
  return AlignedNumber(stamp.hour, 2) + "." + TwoDigits(stamp.minute);
}

std::string RightAligned(long long number, int width) { return AlignedNumber(number, width); }

std::string PaddedRight(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

}  // namespace quorix::dos::commands
