#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fsys/program_behaviour.h"
#include "fsys/sim_date_time.h"

namespace quorix::labfile {

// The words a laboratory file writes for the simulation's values, one table
// each, read back by the same tables. The writer and the reader share them,
// so a name can never be written that the reader does not know.

// The first line of every laboratory file is kMagic, a blank and the
// version; this program writes kVersion and reads every version up to it.
inline constexpr std::string_view kMagic = "QUORIX laboratory";
inline constexpr int kVersion = 1;

std::string_view BehaviourWord(fsys::ProgramBehaviour behaviour);
std::optional<fsys::ProgramBehaviour> BehaviourOfWord(std::string_view word);

// The features of a virus, by their index in VirusFeature; the damages by
// their index in VirusDamage.
std::span<const std::string_view> FeatureWords();
std::span<const std::string_view> DamageWords();

// The marks of a disk and of a file, in the order the writer lists them.
inline constexpr std::array<std::string_view, 9> kDiskMarks{
    "system",          "write-protected",        "boot-infected",
    "directory-virus", "directory-virus-sector", "directory-virus-active",
    "boot-checksum",   "boot-changed-by-virus",  "boot-changed-by-sys"};
inline constexpr std::array<std::string_view, 8> kFileMarks{"read-only",
                                                            "hidden",
                                                            "infected",
                                                            "self-check",
                                                            "self-check-alarm",
                                                            "checksum",
                                                            "changed-by-infection",
                                                            "changed-by-signing"};

// YYYY-MM-DDTHH:MM:SS, the year as the stamp holds it (86 for the preset files).
std::string StampWord(const fsys::SimDateTime& stamp);
// Month 1..12, day 1..31, hour 0..23, minute and second 0..59, year 0..9999.
std::optional<fsys::SimDateTime> StampOfWord(std::string_view word);

// A comma-separated list of words (each a flag that is set), "none" for none.
std::string ListWord(const std::vector<std::string_view>& words);
std::vector<std::string_view> WordsOfList(std::string_view list);
// The words whose flag is set (flags[i] for words[i]), as ListWord writes them.
std::string FlagList(std::span<const std::string_view> words, std::span<const bool> flags);

}  // namespace quorix::labfile
