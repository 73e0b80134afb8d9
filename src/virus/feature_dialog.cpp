#include "virus/feature_dialog.h"

namespace quorix::virus {
namespace {

constexpr std::array<const char*, FeatureDialogItems::kRows> kRowTexts = {
    " Please select",
    " ",
    " Features",
    "[ ] Stealth",
    "[ ] Resident",
    "[ ] Command.Com",
    "[ ] COM infecting",
    "[ ] EXE infecting",
    "[ ] Directories",
    "[ ] Boot sector",
    " ",
    " Damage types",
    "[ ] Runtime error",
    "[ ] Format",
    "Ok",
};

// Rows 2 to 11 stand for the features 0 to 9, rows 12 to 14 for the damages
// 0 to 2 (indices into the rows are one less).
constexpr std::size_t kFirstFeatureRow = 1;
constexpr std::size_t kFeatureRows = 10;
constexpr std::size_t kFirstDamageRow = kFirstFeatureRow + kFeatureRows;
constexpr std::size_t kDamageRows = 3;

// The size test matters for the blank spacer rows, which are one character long and have no mark
// to read.
bool IsCheckBox(const std::string& row) { return row.size() >= 2 && row[0] == '['; }
bool IsTicked(const std::string& row) { return row.size() >= 2 && row[1] == 'X'; }

}  // namespace

FeatureDialogItems BuildFeatureDialog(const VirusEntry& userVirus) {
  FeatureDialogItems items;
  for (std::size_t row = 0; row < items.rows.size(); ++row) items.rows[row] = kRowTexts[row];
  for (std::size_t i = 0; i < kFeatureRows; ++i) {
    // Stealth is feature 2, so it lands at index 1 + 2 = 3; feature 9 falls on the blank row at
    // index 10 and gets no tick.
    std::string& row = items.rows[kFirstFeatureRow + i];
    if (IsCheckBox(row) && userVirus.features[i]) row[1] = 'X';
  }
  for (std::size_t i = 0; i < kDamageRows; ++i) {
    std::string& row = items.rows[kFirstDamageRow + i];
    if (IsCheckBox(row) && userVirus.damages[i]) row[1] = 'X';
  }
  return items;
}

void ApplyFeatureDialog(const FeatureDialogItems& items, VirusEntry& userVirus) {
  for (std::size_t i = 0; i < kFeatureRows; ++i)
    userVirus.features[i] = IsTicked(items.rows[kFirstFeatureRow + i]);
  for (std::size_t i = 0; i < kDamageRows; ++i)
    userVirus.damages[i] = IsTicked(items.rows[kFirstDamageRow + i]);
}

}  // namespace quorix::virus
