#include "virus/entry_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace quorix::virus {
namespace {

// The ten characteristic columns, left to right.
constexpr std::array<VirusFeature, 10> kColumns = {
    VirusFeature::Stealth,
    VirusFeature::Encrypting,
    VirusFeature::Resident,
    VirusFeature::CommandComInfector,
    VirusFeature::ComInfector,
    VirusFeature::ExeInfector,
    VirusFeature::OverlayInfector,
    VirusFeature::FloppyBootInfector,
    VirusFeature::HardDiskBootInfector,
    VirusFeature::PartitionTableInfector,
};

constexpr std::array<std::pair<char, VirusDamage>, kDamageCount> kDamageLetters = {{
    {'B', VirusDamage::BootSectorDamage},
    {'O', VirusDamage::RuntimeDamage},
    {'F', VirusDamage::FormatDamage},
    {'P', VirusDamage::ProgramFileDamage},
    {'D', VirusDamage::DataFileDamage},
    {'L', VirusDamage::FileLinkageDamage},
}};

// A cursor over one line. Every look beyond the end sees no character, and
// the cursor may stand beyond the end without harm: it only ever moves a
// bounded number of steps per field.
class LineCursor {
 public:
  explicit LineCursor(std::string_view line) : line_(line) {}

  std::size_t pos = 0;

  bool At(std::size_t at, char c) const { return at < line_.size() && line_[at] == c; }
  bool Is(char c) const { return At(pos, c); }
  bool AtEnd() const { return pos >= line_.size(); }
  char Here() const { return line_[pos]; }  // only when !AtEnd()

  // The characters from `from` up to the cursor, cut to what the line has.
  std::string_view Since(std::size_t from) const {
    if (from >= line_.size()) return {};
    return line_.substr(from, std::min(pos, line_.size()) - from);
  }

  // Moves past every space at the cursor; returns how many it passed.
  std::size_t SkipSpaces() {
    std::size_t moved = 0;
    while (Is(' ')) ++pos, ++moved;
    return moved;
  }

 private:
  std::string_view line_;
};

// A decimal number of digits only; none for an empty word, any other
// character, or a value above `max` (so no number is ever wrapped into a
// special value).
std::optional<unsigned> DecimalNumber(std::string_view word, unsigned max) {
  if (word.empty()) return std::nullopt;
  unsigned value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > max) return std::nullopt;
  }
  return value;
}

std::string_view ReadName(LineCursor& cursor) {
  const std::size_t start = cursor.pos;
  while (!cursor.AtEnd() && cursor.pos - start < VirusEntry::kNameMax && !cursor.Is('(') && !cursor.Is('['))
    ++cursor.pos;
  return cursor.Since(start);
}

// At most three characters, so the value is below 1000 and is kept modulo 256.
std::uint8_t ReadVariants(LineCursor& cursor) {
  if (!cursor.Is('(')) return 0;
  ++cursor.pos;
  const std::size_t start = cursor.pos;
  while (!cursor.AtEnd() && cursor.pos - start < 3 && !cursor.Is(')') && !cursor.Is(' ')) ++cursor.pos;
  const auto number = DecimalNumber(cursor.Since(start), 999);
  if (cursor.Is(')')) ++cursor.pos;
  return static_cast<std::uint8_t>(number.value_or(0) % 256);
}

std::string_view ReadScanCode(LineCursor& cursor) {
  if (!cursor.Is('[')) return {};
  ++cursor.pos;
  const std::size_t start = cursor.pos;
  while (!cursor.AtEnd() && cursor.pos - start < VirusEntry::kScanCodeMax && !cursor.Is(']')) ++cursor.pos;
  const std::string_view code = cursor.Since(start);
  if (cursor.Is(']')) ++cursor.pos;
  return code;
}

// The word after the scan code (the cleaner that removes the virus) is read
// over; the columns start after the spaces that follow it.
void SkipRemoverWord(LineCursor& cursor) {
  while (!cursor.AtEnd() && !cursor.Is(' ')) ++cursor.pos;
  ++cursor.pos;
  cursor.SkipSpaces();
}

// The cursor stays on the tenth column.
void ReadColumns(LineCursor& cursor, VirusEntry& entry) {
  for (std::size_t i = 0; i < kColumns.size(); ++i)
    if (cursor.At(cursor.pos + 2 * i, 'x')) entry.Set(kColumns[i], true);
  cursor.pos += 2 * (kColumns.size() - 1);
}

std::int16_t SizeWord(std::string_view word) {
  if (word == "none") return 0;
  if (word == "Overwrites") return SizeOverwrites;
  if (word == "N/A") return SizeNotApplicable;
  // A byte count that does not fit the 16-bit field has no usable size.
  const auto count = DecimalNumber(word, 32767);
  return count ? static_cast<std::int16_t>(*count) : SizeUnknown;
}

// A gap of 7 or more spaces after the tenth column means no size. Either
// way one more character is stepped over afterwards, so after such a gap the
// first character that follows it is lost.
std::int16_t ReadSize(LineCursor& cursor) {
  ++cursor.pos;
  const std::size_t moved = 1 + cursor.SkipSpaces();
  std::int16_t size = SizeUnknown;
  if (moved <= 7) {
    const std::size_t start = cursor.pos;
    while (!cursor.AtEnd() && !cursor.Is(' ')) ++cursor.pos;
    size = SizeWord(cursor.Since(start));
  }
  ++cursor.pos;
  cursor.SkipSpaces();
  return size;
}

void ReadDamages(LineCursor& cursor, VirusEntry& entry) {
  for (; !cursor.AtEnd(); ++cursor.pos)
    for (const auto& [letter, damage] : kDamageLetters)
      if (cursor.Here() == letter) entry.Set(damage, true);
}

}  // namespace

VirusEntry ParseEntryLine(std::string_view line) {
  line = line.substr(0, kListLineMax);
  LineCursor cursor(line);
  VirusEntry entry;
  entry.name = ReadName(cursor);
  entry.variants = ReadVariants(cursor);
  cursor.SkipSpaces();
  const std::string_view code = ReadScanCode(cursor);
  // Without a code in brackets the name stands in, trailing blanks and all.
  entry.scanCode = code.empty() ? entry.name.View().substr(0, VirusEntry::kScanCodeMax) : code;
  cursor.SkipSpaces();
  SkipRemoverWord(cursor);
  ReadColumns(cursor, entry);
  entry.Set(VirusFeature::DirectoryInfector, entry.scanCode == "D2");
  entry.sizeIncrease = ReadSize(cursor);
  ReadDamages(cursor, entry);
  return entry;
}

}  // namespace quorix::virus
