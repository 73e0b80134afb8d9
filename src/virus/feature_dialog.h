#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "virus/virus_entry.h"

namespace quorix::virus {

// The rows of the check-box dialogue in which the user
// composes "UVO", row 1 at index 0. A row that begins with "[" is a check
// box whose second character is "X" when ticked; the rows keep their marks
// from one opening to the next.
struct FeatureDialogItems {
  static constexpr std::size_t kRows = 15;
  static constexpr std::size_t kRowMax = 22;
  static constexpr std::size_t kOkRow = kRows - 1;

  std::array<std::string, kRows> rows;
};

// The rows, with the boxes ticked that the user-defined
// virus has set now.
FeatureDialogItems BuildFeatureDialog(const VirusEntry& userVirus);

// Rows 2 to 11 give features 0 to 9 and rows 12 to 14
// damages 0 to 2, each set exactly when the row's second character is "X",
// so the rows that are no check boxes always clear theirs. The partition
// table feature and the last three damages are left alone.
void ApplyFeatureDialog(const FeatureDialogItems& items, VirusEntry& userVirus);

}  // namespace quorix::virus
