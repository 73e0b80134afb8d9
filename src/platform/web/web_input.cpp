#include "platform/web/web_input.h"

#include <cmath>
#include <string>

#include "platform/cp437.h"
#include "platform/framebuffer.h"
#include "platform/modified_keys.h"
#include "platform/platform.h"

namespace quorix::platform {
namespace {

struct ScanCodes {
  int plain, shift, ctrl, alt;  // 0: the combination gives no code
};

int Pick(const ScanCodes& codes, const WebKeyEvent& e) {
  if (e.alt) return codes.alt;
  if (e.ctrl) return codes.ctrl;
  if (e.shift) return codes.shift;
  return codes.plain;
}

// F1 .. F12 as "F1" .. "F12"; 0 for any other key.
int FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int n = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 12 ? n : 0;
}

ScanCodes FunctionKey(int n) {  // as the window: F11 and F12 have their own rows
  if (n <= 10) return {58 + n, 83 + n, 93 + n, 103 + n};
  return {122 + n, 124 + n, 126 + n, 128 + n};
}

// The cursor block. With Num Lock off the browser already names the keypad
// keys so ("Home" for Numpad7), and with it on they arrive as digits.
ScanCodes NavigationKey(std::string_view key) {
  if (key == "Home") return {71, 71, 119, 0};
  if (key == "ArrowUp" || key == "Up") return {key::kScanUp, key::kScanUp, 0, 0};
  if (key == "PageUp") return {73, key::kScanViewBack, 132, 0};
  if (key == "ArrowLeft" || key == "Left") return {key::kScanLeft, key::kScanLeft, 115, 0};
  if (key == "ArrowRight" || key == "Right") return {key::kScanRight, key::kScanRight, 116, 0};
  if (key == "End") return {79, 79, 117, 0};
  if (key == "ArrowDown" || key == "Down") return {key::kScanDown, key::kScanDown, 0, 0};
  if (key == "PageDown") return {81, key::kScanViewForward, 118, 0};
  if (key == "Insert") return {82, 82, 0, 0};
  if (key == "Delete" || key == "Del") return {83, 83, 0, 0};
  return {0, 0, 0, 0};
}

// One Unicode character in UTF-8: a printable key.
bool IsOneCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  std::size_t length = 1;
  if (lead >= 0xF0)
    length = 4;
  else if (lead >= 0xE0)
    length = 3;
  else if (lead >= 0xC0)
    length = 2;
  else if (lead >= 0x80)
    return false;
  return key.size() == length;
}

// The letter of a key as 0..25, from the character or else the physical key.
int LetterIndex(const WebKeyEvent& e) {
  if (e.key.size() == 1) {
    const char c = e.key[0];
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
  }
  if (e.code.size() == 4 && e.code.substr(0, 3) == "Key" && e.code[3] >= 'A' && e.code[3] <= 'Z') {
    return e.code[3] - 'A';
  }
  return -1;
}

// The digit of the number row from the physical key ("Digit1"), whatever
// Shift or the layout make of its character; -1 for any other key.
int NumberRowDigit(const WebKeyEvent& e) {
  if (e.code.size() == 6 && e.code.substr(0, 5) == "Digit" && e.code[5] >= '0' && e.code[5] <= '9') {
    return e.code[5] - '0';
  }
  return -1;
}

}  // namespace

WebKeyAction TranslateWebKey(const WebKeyEvent& e) {
  WebKeyAction action;
  const std::string_view k = e.key;
  // Ctrl and Alt together is AltGr on many systems: its characters are text.
  const bool altGr = e.ctrl && e.alt;
  const bool ctrlOnly = e.ctrl && !e.alt;
  const bool altOnly = e.alt && !e.ctrl;

  if (k == "Enter") {
    if (altOnly) {
      action.toggleFullScreen = true;
      return action;
    }
    action.codes = {key::kEnter};
    return action;
  }
  if (k == "Backspace") {
    action.codes = {key::kBackspace};
    return action;
  }
  if (k == "Escape" || k == "Esc") {
    action.codes = {key::kEsc};
    return action;
  }
  if (k == "Tab") {
    action.codes = e.shift ? std::vector<int>{key::kExtended, 15} : std::vector<int>{9};
    return action;
  }
  if (const int n = FunctionKeyNumber(k); n != 0) {
    if (n == 12 && !e.ctrl && !e.alt && !e.shift && !e.meta) {
      action.screenshot = true;
      return action;
    }
    const int code = Pick(FunctionKey(n), e);
    if (code != 0) action.codes = {key::kExtended, code};
    // Reload, full screen and (with a modifier) the developer tools stay the browser's.
    action.leaveToBrowser = n == 5 || n == 11 || n == 12;
    return action;
  }
  if (e.meta) {
    action.leaveToBrowser = true;
    return action;
  }
  // The desktop's keys: Ctrl or Alt with a digit, Alt with a letter. The
  // page keeps them from the browser (its tab keys).
  if (const int digit = NumberRowDigit(e); digit >= 0) {
    if (const auto scan = ModifiedDigitScan(digit, e.ctrl, e.alt, e.shift)) {
      action.codes = {key::kExtended, *scan};
      return action;
    }
  }
  if (altOnly) {
    if (const auto scan = AltLetterScan(LetterIndex(e))) {
      action.codes = {key::kExtended, *scan};
      return action;
    }
  }
  if (ctrlOnly) {
    // Ctrl with a letter gives the control character; the browser keeps its
    // shortcuts (copy, reload, find) all the same.
    action.leaveToBrowser = true;
    const int letter = LetterIndex(e);
    if (letter >= 0) {
      action.codes = {letter + 1};
      return action;
    }
  }
  const int scan = Pick(NavigationKey(k), e);
  if (scan != 0) {
    action.codes = {key::kExtended, scan};
    return action;
  }
  if (IsOneCharacter(k) && (!e.ctrl || altGr) && (!altOnly)) {
    const std::string bytes = Utf8ToCp437(k);
    for (char byte : bytes) action.codes.push_back(static_cast<unsigned char>(byte));
    return action;
  }
  if (altOnly) action.leaveToBrowser = true;  // the browser's menu keys
  return action;
}

namespace {

int ScreenCoordinate(double offset, double size, int screenSize) {
  if (offset < 0) return -1;
  if (size <= 0) return 0;
  const double s = std::floor(offset * screenSize / size);
  if (s >= screenSize) return screenSize;
  return static_cast<int>(s);
}

}  // namespace

int CanvasScreenX(const CanvasBox& box, double clientX) {
  return ScreenCoordinate(clientX - box.left, box.width, Framebuffer::kWidth);
}

int CanvasScreenY(const CanvasBox& box, double clientY) {
  return ScreenCoordinate(clientY - box.top, box.height, Framebuffer::kHeight);
}

}  // namespace quorix::platform
