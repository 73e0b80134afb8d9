#include "dos/commands/frame.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>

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
  if (hook == VirusHook::BeforeEventCheck) pc.virus.DirectoryTouched(arg.directory.get());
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

namespace {

// A number's digits, with fill on the left up to width: printf's "%*lld" for
// blanks, and its "%0*lld" for zeros when the number is not negative. Every
// line of a listing has five of them.
std::string AlignedDigits(long long number, int width, char fill) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  const auto length = static_cast<std::size_t>(end - digits.data());
  std::string text;
  if (width > 0 && static_cast<std::size_t>(width) > length)
    text.assign(static_cast<std::size_t>(width) - length, fill);
  text.append(digits.data(), length);
  return text;
}

}  // namespace

std::string TwoDigits(int n) {
  if (n >= 0) return AlignedDigits(n, 2, '0');
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

std::string ListingDate(const fsys::SimDateTime& stamp) {
  const int year = ((stamp.year % 100) + 100) % 100;
  return TwoDigits(stamp.day) + "." + TwoDigits(stamp.month) + "." + TwoDigits(year);
}

std::string ListingTime(const fsys::SimDateTime& stamp) {
  return AlignedDigits(stamp.hour, 2, ' ') + "." + TwoDigits(stamp.minute);
}

std::string RightAligned(long long number, int width) {
  if (width >= 0) return AlignedDigits(number, width, ' ');
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, number);
  return text;
}

std::string PaddedRight(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

}  // namespace quorix::dos::commands
