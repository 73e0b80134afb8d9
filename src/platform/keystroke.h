#pragma once

namespace quorix::platform {

class Platform;

// One key as the user pressed it: an extended key arrives as two codes
// (0, then its scan code), and both belong to the one press.
struct Keystroke {
  int code = 0;           // the character code, or the scan code when extended
  bool extended = false;  // an arrow or function key

  bool IsCharacter(int character) const { return !extended && code == character; }
  bool IsScan(int scan) const { return extended && code == scan; }
};

// Waits for the next key and reads both codes of an extended one, so that a
// scan code is never taken for the next key.
Keystroke ReadKeystroke(Platform& platform);

}  // namespace quorix::platform
