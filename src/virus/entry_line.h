#pragma once

#include <cstddef>
#include <string_view>

#include "virus/virus_entry.h"

namespace quorix::virus {

// Of a longer list line only this much counts.
inline constexpr std::size_t kListLineMax = 255;

// Reads one line of the virus list into an entry. A malformed line is never
// refused: each field takes what its place in the line holds, and a place
// beyond the end of the line holds nothing. Only the first kListLineMax
// characters are looked at.
VirusEntry ParseEntryLine(std::string_view line);

}  // namespace quorix::virus
