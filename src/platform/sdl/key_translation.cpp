/*
 * Translates an SDL key press into the codes the program reads. TranslateKeyDown tries fixed keys,
 * then letters and digits with Ctrl or Alt, then function keys, and last the cursor block; an
 * empty result leaves the key to its text event. TakesText asks the same translation, so a key
 * cannot count both as a code and as text when Ctrl or Alt is held.
 */
#include "platform/sdl/key_translation.h"

#include <SDL.h>

#include "platform/modified_keys.h"
#include "platform/platform.h"

namespace quorix::platform {
namespace {

struct ScanCodes {
  int plain, shift, ctrl, alt;  // 0: the combination gives no code
};

ScanCodes FunctionKey(int n) {  // n = 1..12
  // F1 gives 59, 84, 94 and 104; F10 gives 68, 93, 103 and 113. F11 and F12 do not continue these
  // rows and need their own formula.
  if (n <= 10) return {58 + n, 83 + n, 93 + n, 103 + n};
  return {122 + n, 124 + n, 126 + n, 128 + n};  // F11 133.., F12 134..
}

// The cursor block; with Num Lock off the keypad gives the same keys.
ScanCodes NavigationKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_HOME:
    case SDLK_KP_7:
      return {71, 71, 119, 0};
    case SDLK_UP:
    case SDLK_KP_8:
      return {key::kScanUp, key::kScanUp, 0, 0};
    case SDLK_PAGEUP:
    case SDLK_KP_9:
      return {73, key::kScanViewBack, 132, 0};
    case SDLK_LEFT:
    case SDLK_KP_4:
      return {key::kScanLeft, key::kScanLeft, 115, 0};
    case SDLK_RIGHT:
    case SDLK_KP_6:
      return {key::kScanRight, key::kScanRight, 116, 0};
    case SDLK_END:
    case SDLK_KP_1:
      return {79, 79, 117, 0};
    case SDLK_DOWN:
    case SDLK_KP_2:
      return {key::kScanDown, key::kScanDown, 0, 0};
    case SDLK_PAGEDOWN:
    case SDLK_KP_3:
      return {81, key::kScanViewForward, 118, 0};
    case SDLK_INSERT:
    case SDLK_KP_0:
      return {82, 82, 0, 0};
    case SDLK_DELETE:
    case SDLK_KP_PERIOD:
      return {83, 83, 0, 0};
    default:
      return {0, 0, 0, 0};
  }
}

bool IsKeypadDigitOrPoint(SDL_Keycode key) {
  // SDL numbers the keypad digits 1 to 9 and then 0, so this one range covers all ten.
  return (key >= SDLK_KP_1 && key <= SDLK_KP_0) || key == SDLK_KP_PERIOD;
}

int Pick(const ScanCodes& codes, std::uint16_t mod) {
  // With several modifiers held Alt wins over Ctrl, and Ctrl over Shift: Ctrl+Shift+Home gives
  // 119.
  if (mod & KMOD_ALT) return codes.alt;
  if (mod & KMOD_CTRL) return codes.ctrl;
  if (mod & KMOD_SHIFT) return codes.shift;
  return codes.plain;
}

}  // namespace

std::vector<int> TranslateKeyDown(std::int32_t sdlKeycode, std::uint16_t mod) {
  const SDL_Keycode k = sdlKeycode;
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {key::kEnter};
    case SDLK_BACKSPACE:
      return {key::kBackspace};
    case SDLK_ESCAPE:
      return {key::kEsc};
    case SDLK_TAB:
      return (mod & KMOD_SHIFT) ? std::vector<int>{key::kExtended, 15} : std::vector<int>{9};
    default:
      break;
  }
  // Ctrl with a letter gives the control character; AltGr combinations are text.
  if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && k >= SDLK_a && k <= SDLK_z) {
    // Ctrl+A gives 1, Ctrl+C 3 and Ctrl+Z 26.
    return {static_cast<int>(k - SDLK_a) + 1};
  }
  // Alt with a letter, and Ctrl or Alt with a digit: the desktop's keys.
  if ((mod & KMOD_ALT) && !(mod & KMOD_CTRL) && k >= SDLK_a && k <= SDLK_z) {
    // The result is dereferenced unchecked, so AltLetterScan must have a scan code for each index
    // from 0 to 25.
    return {key::kExtended, *AltLetterScan(static_cast<int>(k - SDLK_a))};
  }
  if (k >= SDLK_0 && k <= SDLK_9) {
    const auto scan = ModifiedDigitScan(static_cast<int>(k - SDLK_0), (mod & KMOD_CTRL) != 0,
                                        (mod & KMOD_ALT) != 0, (mod & KMOD_SHIFT) != 0);
    // A digit without a scan code falls through to the end and gives nothing, so it arrives as
    // text.
    if (scan) return {key::kExtended, *scan};
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) {
    int code = Pick(FunctionKey(static_cast<int>(k - SDLK_F1) + 1), mod);
    return {key::kExtended, code};
  }
  // With Num Lock on the keypad digits arrive as text.
  if (IsKeypadDigitOrPoint(k) && (mod & KMOD_NUM)) return {};
  int code = Pick(NavigationKey(k), mod);
  if (code != 0) return {key::kExtended, code};
  return {};
}

bool TakesText(std::int32_t sdlKeycode, std::uint16_t sdlModifiers) {
  // Without Ctrl or Alt the text is accepted whatever codes the key gave.
  if ((sdlModifiers & (KMOD_CTRL | KMOD_ALT)) == 0) return true;
  // Ctrl and Alt together with a letter pass neither letter test above, so the result is empty and
  // the character typed with AltGr is kept.
  return TranslateKeyDown(sdlKeycode, sdlModifiers).empty();
}

}  // namespace quorix::platform
