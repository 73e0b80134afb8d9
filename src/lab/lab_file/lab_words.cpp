/*
 * Translates between values of the simulation and the words that stand for them in a laboratory
 * file: behaviours, features and damages, time stamps, and lists joined by commas. Fixed tables
 * hold the words, and the functions for writing and reading share them or the same layout, so a
 * change to one side needs the other changed with it. Reading answers an unknown behaviour or a
 * malformed stamp with none instead of a guess.
 */
#include "lab/lab_file/lab_words.h"

#include <array>
#include <charconv>
#include <utility>

#include "base/aligned_number.h"

namespace quorix::labfile {
namespace {

using fsys::ProgramBehaviour;

// Searched in both directions, so each value and each word may stand only once; a repeated one
// would be hidden by the first.
constexpr std::array<std::pair<ProgramBehaviour, std::string_view>, 17> kBehaviours{{
    {ProgramBehaviour::NotAProgram, "none"},
    {ProgramBehaviour::NotSimulated, "not-simulated"},
    {ProgramBehaviour::Attrib, "attrib"},
    {ProgramBehaviour::Sys, "sys"},
    {ProgramBehaviour::Format, "format"},
    {ProgramBehaviour::Counter, "counter"},
    {ProgramBehaviour::Song, "song"},
    {ProgramBehaviour::Uhr, "uhr"},
    {ProgramBehaviour::Rechner, "rechner"},
    {ProgramBehaviour::Spiel, "spiel"},
    {ProgramBehaviour::Selfchk, "selfchk"},
    {ProgramBehaviour::Rovevuz, "rovevuz"},
    {ProgramBehaviour::Zoradode, "zoradode"},
    {ProgramBehaviour::Rodizada, "rodizada"},
    {ProgramBehaviour::Zirerazu, "zirerazu"},
    {ProgramBehaviour::Vivirir, "vivirir"},
    {ProgramBehaviour::Ruvovara, "ruvovara"},
}};

// The position is the meaning: Fields::Flags gives bit i for word i, and Reader::LineUserVirus
// copies it to features[i]. A new order would turn the flags of existing files into others.
constexpr std::array<std::string_view, 11> kFeatures{
    "encrypting", "overlay",   "stealth",     "resident",       "command-com",    "com",
    "exe",        "directory", "floppy-boot", "hard-disk-boot", "partition-table"};

constexpr std::array<std::string_view, 6> kDamages{"boot-sector",  "runtime",   "format",
                                                   "program-file", "data-file", "file-linkage"};

// A number of exactly `digits` digits (or 1 to 4 for the year) in [low, high].
std::optional<int> Number(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // One to four characters pass, so a month may stand as 7 or 07; the range then decides.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || text.size() > 4) return {};
  if (value < low || value > high) return {};
  return value;
}

}  // namespace

std::string_view BehaviourWord(ProgramBehaviour behaviour) {
  for (const auto& [value, word] : kBehaviours)
    if (value == behaviour) return word;
  // A value without an entry is written as "none", so it reads back as NotAProgram.
  return "none";
}

std::optional<ProgramBehaviour> BehaviourOfWord(std::string_view word) {
  for (const auto& [value, name] : kBehaviours)
    if (name == word) return value;
  return std::nullopt;
}

std::span<const std::string_view> FeatureWords() { return kFeatures; }
std::span<const std::string_view> DamageWords() { return kDamages; }

// The year is written without padding, so its length can vary; StampOfWord therefore looks for the
// hyphens instead of counting on fixed places.
std::string StampWord(const fsys::SimDateTime& stamp) {
  const auto two = [](int n) { return AlignedNumber(n, 2, '0'); };
  return std::to_string(stamp.year) + "-" + two(stamp.month) + "-" + two(stamp.day) + "T" + two(stamp.hour) +
         ":" + two(stamp.minute) + ":" + two(stamp.second);
}

std::optional<fsys::SimDateTime> StampOfWord(std::string_view word) {
  const std::size_t t = word.find('T');
  if (t == std::string_view::npos) return std::nullopt;
  const std::string_view date = word.substr(0, t);
  const std::string_view time = word.substr(t + 1);
  const std::size_t d1 = date.find('-');
  // Without a first hyphen the search starts at npos and finds nothing; npos + 1 would wrap to 0
  // and search from the start. In 1988-03-07 d1 is 4 and d2 is 7, so the month is the 7 - 4 - 1 =
  // 2 characters from 5 on. A third hyphen falls into the day, which then is no number.
  const std::size_t d2 = date.find('-', d1 == std::string_view::npos ? d1 : d1 + 1);
  if (d1 == std::string_view::npos || d2 == std::string_view::npos || time.size() != 8 || time[2] != ':' ||
      time[5] != ':')
    return std::nullopt;
  const auto year = Number(date.substr(0, d1), 0, 9999);
  const auto month = Number(date.substr(d1 + 1, d2 - d1 - 1), 1, 12);
  const auto day = Number(date.substr(d2 + 1), 1, 31);
  const auto hour = Number(time.substr(0, 2), 0, 23);
  const auto minute = Number(time.substr(3, 2), 0, 59);
  const auto second = Number(time.substr(6, 2), 0, 59);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The ranges above end at 9999 or lower, so 16 bits hold each part.
  const auto s16 = [](int v) { return static_cast<std::int16_t>(v); };
  return fsys::SimDateTime{s16(*year), s16(*month), s16(*day), s16(*hour), s16(*minute), s16(*second)};
}

// The words must hold no comma, and a list of the single word "none" would read back as empty.
std::string ListWord(const std::vector<std::string_view>& words) {
  if (words.empty()) return "none";
  std::string list;
  for (const std::string_view word : words) {
    if (!list.empty()) list += ',';
    list += word;
  }
  return list;
}

std::string FlagList(std::span<const std::string_view> words, std::span<const bool> flags) {
  std::vector<std::string_view> set;
  // Stops at the shorter of the two spans, so a flag without a word is left out.
  for (std::size_t i = 0; i < words.size() && i < flags.size(); ++i)
    if (flags[i]) set.push_back(words[i]);
  return ListWord(set);
}

// The results are views into `list`, whose text must outlive them.
std::vector<std::string_view> WordsOfList(std::string_view list) {
  std::vector<std::string_view> words;
  if (list == "none") return words;
  std::size_t start = 0;
  // The <= lets a comma at the end count: "com," gives "com" and then, with start = 4 = size, an
  // empty word. Fields::Flags refuses that word, since its tables hold no empty one.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    words.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return words;
}

}  // namespace quorix::labfile
