#include <array>
#include <optional>

#include "dos/commands/commands.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "machine/command_args.h"

namespace quorix::dos::commands {
namespace {

constexpr std::array<const char*, 7> kDayNames = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

struct FieldRange {
  int low;
  int high;
};

// Three numbers separated by ".", each the longest run of digits at the
// front and within its range; anything after the third is ignored.
std::optional<std::array<int, 3>> ParseThreeFields(std::string_view text,
                                                   const std::array<FieldRange, 3>& ranges) {
  std::array<int, 3> fields{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != '.') return std::nullopt;
      ++at;
    }
    const std::size_t start = at;
    long long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      if (value <= 100000) value = value * 10 + (text[at] - '0');  // only the range matters
      ++at;
    }
    if (at == start || value < ranges[i].low || value > ranges[i].high) return std::nullopt;
    fields[i] = static_cast<int>(value);
  }
  return fields;
}

// The common loop of DATE and TIME: the typed argument first, then asked
// until a valid answer or an empty one.
struct Setting {
  const char* question;
  const char* refusal;
  std::array<FieldRange, 3> ranges;
};

std::optional<std::array<int, 3>> AskUntilValid(Pc& pc, const CommandArgs& args, const Setting& setting) {
  auto& console = pc.console;
  std::string text = args.count >= 1 ? args.words[1] : std::string();
  for (;;) {
    if (text.empty()) {
      console.WriteText(setting.question);
      console.ReadLine(text, gui::Remember::No);
      if (pc.flags.eventPending || text.empty()) return std::nullopt;
    }
    if (auto fields = ParseThreeFields(text, setting.ranges)) return fields;
    console.WriteLine(setting.refusal);
    text.clear();
  }
}

}  // namespace

void Date(Pc& pc, const CommandArgs& args) {
  auto& fs = pc.fs;
  if (args.count == 0) {
    const fsys::SimCalendarDate date = fs.SimDate();
    const char* dayName =
        date.weekday >= 0 && date.weekday < 7 ? kDayNames[static_cast<std::size_t>(date.weekday)] : "??";
    WriteLine(pc, std::string("Current date: ") + dayName + ". " + std::to_string(date.day) + "." +
                      std::to_string(date.month) + "." + std::to_string(date.year));
  }
  const Setting setting{"Enter new date (tt.mm.jjjj) : ", "Invalid date", {{{1, 31}, {1, 12}, {1, 3000}}}};
  // Day and month are not checked against each other: 31.2.1992 is taken.
  if (const auto fields = AskUntilValid(pc, args, setting))
    fs.SetSimDate((*fields)[2], (*fields)[1], (*fields)[0]);
}

void Time(Pc& pc, const CommandArgs& args) {
  auto& fs = pc.fs;
  if (args.count == 0) {
    const fsys::SimClockTime time = fs.SimTime();
    WriteLine(pc, "Current time: " + std::to_string(time.hour) + "." + TwoDigits(time.minute) + "." +
                      TwoDigits(time.second));
  }
  const Setting setting{"Enter new time (hh.mm.ss) : ", "Invalid time", {{{0, 23}, {0, 59}, {0, 59}}}};
  if (const auto fields = AskUntilValid(pc, args, setting))
    fs.SetSimTime((*fields)[0], (*fields)[1], (*fields)[2]);
}

}  // namespace quorix::dos::commands
