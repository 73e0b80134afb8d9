// The browser backend's pure parts: DOM keys to the old keyboard codes (the
// same the window gives, see tests/sdl/key_translation_test.cpp) and page
// positions to screen pixels.
#include "platform/web/web_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

// Feeds hand-built key events and page positions to the browser backend's translation functions
// and compares the results with fixed expected values. For keys, a table checks the codes handed
// to the program, while separate tests check the flags that leave a key to the browser, take a
// screenshot or toggle full screen. For positions, one test works through the edges of a scaled
// canvas and another sweeps across it. The tests share no state, so they can run in any order.
struct KeyCase {
  const char* name;
  WebKeyEvent event;
  // Codes in the order the program receives them: one value for a plain character, 0 and a second
  // value for an extended key. Empty means the program gets nothing.
  std::vector<int> codes;
};

// The modifiers go by position as ctrl, shift, alt, meta, so a call that sets only alt must spell
// out two false values first.
WebKeyEvent Key(const char* key, const char* code = "", bool ctrl = false, bool shift = false,
                bool alt = false, bool meta = false) {
  return WebKeyEvent{key, code, ctrl, shift, alt, meta};
}

TEST(TranslateWebKey, GivesTheCodesOfTheWindow) {
  // The rows pin down which part of the event decides. Ctrl with a letter follows the physical
  // key: a Cyrillic letter on KeyC still gives 3, as C is the third letter. Alt with a digit does
  // too, so "&" on Digit1 gives 0, 120. AltGr arrives as ctrl and alt together, and there the
  // typed character wins: "@" on KeyQ gives '@', not a Ctrl or Alt code.
  const std::vector<KeyCase> cases = {
      {"Enter", Key("Enter", "Enter"), {13}},
      {"keypad Enter", Key("Enter", "NumpadEnter"), {13}},
      {"Shift+Enter", Key("Enter", "Enter", false, true), {13}},
      {"Backspace", Key("Backspace", "Backspace"), {8}},
      {"Esc", Key("Escape", "Escape"), {27}},
      {"Tab", Key("Tab", "Tab"), {9}},
      {"Shift+Tab", Key("Tab", "Tab", false, true), {0, 15}},
      {"Up", Key("ArrowUp", "ArrowUp"), {0, 72}},
      {"Down", Key("ArrowDown", "ArrowDown"), {0, 80}},
      {"Left", Key("ArrowLeft", "ArrowLeft"), {0, 75}},
      {"Right", Key("ArrowRight", "ArrowRight"), {0, 77}},
      {"Shift+Up", Key("ArrowUp", "ArrowUp", false, true), {0, 72}},
      {"Ctrl+Left", Key("ArrowLeft", "ArrowLeft", true), {0, 115}},
      {"Ctrl+Right", Key("ArrowRight", "ArrowRight", true), {0, 116}},
      {"Home", Key("Home", "Home"), {0, 71}},
      {"Ctrl+Home", Key("Home", "Home", true), {0, 119}},
      {"End", Key("End", "End"), {0, 79}},
      {"Page Up", Key("PageUp", "PageUp"), {0, 73}},
      {"Ctrl+Page Up", Key("PageUp", "PageUp", true), {0, 132}},
      {"Shift+Page Up turns the console's view back", Key("PageUp", "PageUp", false, true), {0, 0xF0}},
      {"Shift+Page Down turns it forward", Key("PageDown", "PageDown", false, true), {0, 0xF1}},
      {"Page Down", Key("PageDown", "PageDown"), {0, 81}},
      {"Insert", Key("Insert", "Insert"), {0, 82}},
      {"Delete", Key("Delete", "Delete"), {0, 83}},
      {"keypad 7 without Num Lock", Key("Home", "Numpad7"), {0, 71}},
      {"keypad 2 without Num Lock", Key("ArrowDown", "Numpad2"), {0, 80}},
      {"keypad 7 with Num Lock", Key("7", "Numpad7"), {'7'}},
      {"F1", Key("F1", "F1"), {0, 59}},
      {"F3", Key("F3", "F3"), {0, 61}},
      {"F10", Key("F10", "F10"), {0, 68}},
      {"Shift+F1", Key("F1", "F1", false, true), {0, 84}},
      {"Ctrl+F1", Key("F1", "F1", true), {0, 94}},
      {"Alt+F1", Key("F1", "F1", false, false, true), {0, 104}},
      {"F11", Key("F11", "F11"), {0, 133}},
      {"Shift+F12", Key("F12", "F12", false, true), {0, 136}},
      {"Ctrl+A", Key("a", "KeyA", true), {1}},
      {"Ctrl+Shift+Z", Key("Z", "KeyZ", true, true), {26}},
      {"Ctrl+C on another layout", Key("\xd1\x81", "KeyC", true), {3}},
      {"a", Key("a", "KeyA"), {'a'}},
      {"Shift+A", Key("A", "KeyA", false, true), {'A'}},
      {"space", Key(" ", "Space"), {32}},
      {"backslash", Key("\\", "Backslash"), {'\\'}},
      {"u umlaut (code page 437 129)", Key("\xc3\xbc", "BracketLeft"), {129}},
      {"AltGr+Q at sign", Key("@", "KeyQ", true, false, true), {'@'}},
      {"a character outside code page 437", Key("\xe2\x82\xac", "KeyE"), {}},
      {"Shift alone", Key("Shift", "ShiftLeft", false, true), {}},
      {"a dead key", Key("Dead", "Equal"), {}},
      {"Alt+X, the old keyboard's Alt code", Key("x", "KeyX", false, false, true), {0, 45}},
      {"Alt+V shows the virus picture's help", Key("v", "KeyV", false, false, true), {0, 47}},
      {"Alt+1 puts floppy 1 in, whatever the layout types", Key("&", "Digit1", false, false, true), {0, 120}},
      {"Alt+0 takes it out", Key("0", "Digit0", false, false, true), {0, 129}},
      {"Ctrl+3 switches floppy 3's protection", Key("3", "Digit3", true), {0, 0xE3}},
      {"Shift+Alt+5 plants on floppy 5", Key("%", "Digit5", false, true, true), {0, 0xD5}},
      {"AltGr+2 is the layout's character", Key("@", "Digit2", true, false, true), {'@'}},
      {"Meta+C", Key("c", "KeyC", false, false, false, true), {}},
  };
  for (const KeyCase& c : cases) {
    // Only the codes are compared here. EXPECT lets the remaining rows run after a mismatch, and
    // the name tells which row failed.
    EXPECT_EQ(TranslateWebKey(c.event).codes, c.codes) << c.name;
  }
}

TEST(TranslateWebKey, LeavesTheBrowserItsOwnKeys) {
  EXPECT_TRUE(TranslateWebKey(Key("F5", "F5")).leaveToBrowser);
  // Being left to the browser does not empty the codes: the table above expects 0, 133 for this
  // same event.
  EXPECT_TRUE(TranslateWebKey(Key("F11", "F11")).leaveToBrowser);
  // Ctrl makes the difference here, since F12 alone is kept from the browser as the screenshot
  // key.
  EXPECT_TRUE(TranslateWebKey(Key("F12", "F12", true)).leaveToBrowser);
  EXPECT_TRUE(TranslateWebKey(Key("r", "KeyR", true)).leaveToBrowser);
  EXPECT_TRUE(TranslateWebKey(Key("c", "KeyC", false, false, false, true)).leaveToBrowser);
  EXPECT_FALSE(TranslateWebKey(Key("F1", "F1")).leaveToBrowser);
  EXPECT_FALSE(TranslateWebKey(Key("Backspace", "Backspace")).leaveToBrowser);
  // Tab would otherwise move the focus within the page, by the browser's default.
  EXPECT_FALSE(TranslateWebKey(Key("Tab", "Tab")).leaveToBrowser);
  EXPECT_FALSE(TranslateWebKey(Key("a", "KeyA")).leaveToBrowser);
  EXPECT_FALSE(TranslateWebKey(Key("/", "Slash")).leaveToBrowser);
}

TEST(TranslateWebKey, F12AloneIsTheScreenshotAndWithAModifierAKeyAsBefore) {
  const WebKeyAction plain = TranslateWebKey(Key("F12", "F12"));
  EXPECT_TRUE(plain.screenshot);
  EXPECT_TRUE(plain.codes.empty()) << "the program does not see it";
  EXPECT_FALSE(plain.leaveToBrowser) << "the page takes it from the developer tools";
  const WebKeyAction shifted = TranslateWebKey(Key("F12", "F12", false, true));
  EXPECT_FALSE(shifted.screenshot);
  // With a modifier the key yields the same codes as the table's Shift+F12 row.
  EXPECT_EQ(shifted.codes, (std::vector<int>{0, 136}));
  EXPECT_FALSE(TranslateWebKey(Key("F11", "F11")).screenshot);
}

TEST(TranslateWebKey, AltEnterTogglesFullScreenAsInTheWindow) {
  const WebKeyAction action = TranslateWebKey(Key("Enter", "Enter", false, false, true));
  EXPECT_TRUE(action.toggleFullScreen);
  // Enter's usual 13 must not come along, or the program would also take the switch as a
  // confirmation.
  EXPECT_TRUE(action.codes.empty());
  EXPECT_FALSE(TranslateWebKey(Key("Enter", "Enter")).toggleFullScreen);
}

TEST(CanvasScreen, MapsPagePositionsToTheScreenPixelUnderThem) {
  // The canvas 840 x 630 at (60, 88): 1.3125 page pixels per screen column, 1.8 per row.
  const CanvasBox box{60, 88, 840, 630};
  EXPECT_EQ(CanvasScreenX(box, 60), 0);
  EXPECT_EQ(CanvasScreenY(box, 88), 0);
  // Half a page pixel inside the right edge: 839.5 / 1.3125 is about 639.6, which rounds down to
  // the last column, 639.
  EXPECT_EQ(CanvasScreenX(box, 60 + 840 - 0.5), Framebuffer::kWidth - 1);
  EXPECT_EQ(CanvasScreenY(box, 88 + 630 - 0.5), Framebuffer::kHeight - 1);
  // The extra 0.6 lands inside column 100 rather than on its border: 131.85 / 1.3125 is about
  // 100.46.
  EXPECT_EQ(CanvasScreenX(box, 60 + 1.3125 * 100 + 0.6), 100);
  EXPECT_EQ(CanvasScreenY(box, 88 + 1.8 * 200 + 0.9), 200);
  // Outside positions are not clamped, and the division must round down: -1 / 1.3125 is about
  // -0.76, which truncation towards zero would turn into column 0.
  EXPECT_EQ(CanvasScreenX(box, 59), -1);
  EXPECT_EQ(CanvasScreenY(box, 87.5), -1);
  // The right and bottom edges already lie outside: 840 / 1.3125 is exactly 640, one past the last
  // column.
  EXPECT_EQ(CanvasScreenX(box, 900), Framebuffer::kWidth);
  EXPECT_EQ(CanvasScreenY(box, 718), Framebuffer::kHeight);
}

TEST(CanvasScreen, EveryScreenPixelIsReachable) {
  const CanvasBox box{3.25, 7.5, 700, 525};
  // Starting one before column 0 lets the first sample pass as a step of one.
  int lastX = -1;
  // A column is 700 / 640, about 1.09 page pixels wide, so steps of 0.25 cannot jump over one.
  // Quarters are exact in binary, so the sum gathers no rounding error.
  for (double x = box.left; x < box.left + box.width; x += 0.25) {
    const int s = CanvasScreenX(box, x);
    // Staying or advancing by one rules out both gaps and steps backwards.
    EXPECT_TRUE(s == lastX || s == lastX + 1) << x;
    lastX = s;
  }
  // Together with the step rule this proves that each column from 0 to the last was hit.
  EXPECT_EQ(lastX, Framebuffer::kWidth - 1);
}

}  // namespace
}  // namespace quorix::platform
