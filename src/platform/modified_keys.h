#pragma once

#include <optional>

namespace quorix::platform {

// The scan codes of a digit or a letter held with Ctrl or Alt, the same in
// every backend (see key:: in platform.h). A digit is one of the number row,
// 0 to 9; a letter 0 (A) to 25 (Z). Ctrl and Alt together are AltGr on many
// keyboards, whose characters are text: they give nothing here.
std::optional<int> ModifiedDigitScan(int digit, bool ctrl, bool alt, bool shift);
std::optional<int> AltLetterScan(int letter);

}  // namespace quorix::platform
