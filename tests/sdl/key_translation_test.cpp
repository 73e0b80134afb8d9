/*
 * Checks how a key press from SDL becomes the codes of the old keyboard, and whether the text
 * input that follows it is taken. The two functions must share the work: a plain printable key
 * gives no codes and its text is taken, while a digit or letter with Alt gives codes and its text
 * is dropped. Were both to act on one press, it would count twice; were neither to, it would be
 * lost.
 */
#include "platform/sdl/key_translation.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace quorix::platform {
namespace {

struct KeyCase {
  const char* name;
  SDL_Keycode sdlKey;
  std::uint16_t mod;
  // A single number is a plain character code, a pair starting with 0 is an extended key, and an
  // empty list means that the press itself gives nothing.
  std::vector<int> codes;
};

// The rows fix where a modifier matters and where it does not. Shift leaves Up alone but changes
// Tab and Page Up, and Num Lock turns keypad 8 from an arrow into text without touching the real
// arrow keys.
TEST(TranslateKeyDown, GivesTheOldKeyboardCodes) {
  // Several codes follow from a run. Ctrl with a letter gives its place in the alphabet, 1 for A
  // and 26 for Z. F1 to F10 are 59 to 68, but F11 jumps to 133. Alt with 1 is 120 and Alt with 0
  // is 129, as 0 comes after 9. For Ctrl+3 and Shift+Alt+5 the low hex digit is the floppy's
  // number, as in 0xE3 and 0xD5.
  const std::vector<KeyCase> cases = {
      {"Enter", SDLK_RETURN, KMOD_NONE, {13}},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, {13}},
      {"Shift+Enter", SDLK_RETURN, KMOD_LSHIFT, {13}},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, {8}},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, {27}},
      {"Esc with Caps Lock", SDLK_ESCAPE, KMOD_CAPS, {27}},
      {"Tab", SDLK_TAB, KMOD_NONE, {9}},
      {"Shift+Tab", SDLK_TAB, KMOD_RSHIFT, {0, 15}},
      {"Up", SDLK_UP, KMOD_NONE, {0, 72}},
      {"Down", SDLK_DOWN, KMOD_NONE, {0, 80}},
      {"Left", SDLK_LEFT, KMOD_NONE, {0, 75}},
      {"Right", SDLK_RIGHT, KMOD_NONE, {0, 77}},
      {"Shift+Up", SDLK_UP, KMOD_LSHIFT, {0, 72}},
      {"Up with Num Lock", SDLK_UP, KMOD_NUM, {0, 72}},
      {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, {0, 115}},
      {"Home", SDLK_HOME, KMOD_NONE, {0, 71}},
      {"End", SDLK_END, KMOD_NONE, {0, 79}},
      {"Page Up", SDLK_PAGEUP, KMOD_NONE, {0, 73}},
      {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
      {"Shift+Page Up turns the console's view back", SDLK_PAGEUP, KMOD_LSHIFT, {0, 0xF0}},
      {"Shift+Page Down turns it forward", SDLK_PAGEDOWN, KMOD_RSHIFT, {0, 0xF1}},
      {"Insert", SDLK_INSERT, KMOD_NONE, {0, 82}},
      {"Delete", SDLK_DELETE, KMOD_NONE, {0, 83}},
      {"keypad 8 without Num Lock", SDLK_KP_8, KMOD_NONE, {0, 72}},
      {"keypad 4 without Num Lock", SDLK_KP_4, KMOD_NONE, {0, 75}},
      {"keypad point without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
      {"F1", SDLK_F1, KMOD_NONE, {0, 59}},
      {"F3", SDLK_F3, KMOD_NONE, {0, 61}},
      {"F10", SDLK_F10, KMOD_NONE, {0, 68}},
      {"F11", SDLK_F11, KMOD_NONE, {0, 133}},
      {"F12", SDLK_F12, KMOD_NONE, {0, 134}},
      {"Shift+F1", SDLK_F1, KMOD_LSHIFT, {0, 84}},
      {"Ctrl+F1", SDLK_F1, KMOD_RCTRL, {0, 94}},
      {"Alt+F1", SDLK_F1, KMOD_LALT, {0, 104}},
      {"Alt+F12", SDLK_F12, KMOD_LALT, {0, 140}},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, {1}},
      {"Ctrl+C", SDLK_c, KMOD_RCTRL, {3}},
      {"Ctrl+Shift+C", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, {3}},
      {"Ctrl+Z", SDLK_z, KMOD_LCTRL, {26}},
      // Printable keys come as text input; their key press gives nothing.
      {"letter a", SDLK_a, KMOD_NONE, {}},
      {"Shift+A", SDLK_a, KMOD_LSHIFT, {}},
      {"digit 1", SDLK_1, KMOD_NONE, {}},
      {"space", SDLK_SPACE, KMOD_NONE, {}},
      {"backslash", SDLK_BACKSLASH, KMOD_NONE, {}},
      {"keypad 8 with Num Lock", SDLK_KP_8, KMOD_NUM, {}},
      {"keypad point with Num Lock", SDLK_KP_PERIOD, KMOD_NUM, {}},
      {"AltGr+Q (Ctrl+Alt) is text", SDLK_q, KMOD_LCTRL | KMOD_RALT, {}},
      {"Ctrl+3 switches floppy 3's protection", SDLK_3, KMOD_LCTRL, {0, 0xE3}},
      {"Alt+1 puts floppy 1 in", SDLK_1, KMOD_LALT, {0, 120}},
      {"Alt+0 takes it out", SDLK_0, KMOD_RALT, {0, 129}},
      {"Shift+Alt+5 plants on floppy 5", SDLK_5, KMOD_LALT | KMOD_LSHIFT, {0, 0xD5}},
      {"Alt+V, the old keyboard's Alt code", SDLK_v, KMOD_LALT, {0, 47}},
      {"AltGr (Ctrl and Alt) with a digit is text", SDLK_2, KMOD_LCTRL | KMOD_RALT, {}},
      // Keys that the old keyboard had no code for.
      {"Left Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, {}},
      {"Caps Lock", SDLK_CAPSLOCK, KMOD_CAPS, {}},
      {"keypad 5 without Num Lock", SDLK_KP_5, KMOD_NONE, {}},
      {"Ctrl+Up", SDLK_UP, KMOD_LCTRL, {}},
      {"unknown key", SDLK_UNKNOWN, KMOD_NONE, {}},
  };
  for (const KeyCase& c : cases) {
    // Compares the whole list, so an extra code or a missing leading 0 fails as well.
    EXPECT_EQ(TranslateKeyDown(c.sdlKey, c.mod), c.codes) << c.name;
  }
}

// The text input that follows a key down is typed, unless Ctrl or Alt made
// the key one of the desktop's (Alt+1 must not type a 1 as well).
TEST(TakesText, DropsTheTextOfTheDesktopsKeysOnly) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    bool takes;
  };
  // Ctrl and Alt together are how AltGr arrives, so that pair must let the text through although
  // either one alone drops it.
  const std::vector<Case> cases = {
      {"digit 1", SDLK_1, KMOD_NONE, true},
      {"Shift+A", SDLK_a, KMOD_LSHIFT, true},
      {"AltGr+Q", SDLK_q, KMOD_LCTRL | KMOD_RALT, true},
      {"Alt+1", SDLK_1, KMOD_LALT, false},
      {"Alt+V", SDLK_v, KMOD_LALT, false},
      {"Ctrl+3", SDLK_3, KMOD_LCTRL, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TakesText(c.key, c.mod), c.takes) << c.name;
}

}  // namespace
}  // namespace quorix::platform
