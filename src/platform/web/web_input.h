#pragma once

#include <string_view>
#include <vector>

namespace quorix::platform {

// A keydown event of the page as the browser reports it: `key` is the DOM key
// value (the character typed, or a name such as "ArrowUp"), `code` the
// physical key ("KeyA", "Numpad7").
struct WebKeyEvent {
  std::string_view key;
  std::string_view code;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;
};

struct WebKeyAction {
  // The key codes of the old keyboard service, the same the window gives for
  // that key: nothing, one character code, or 0 and a scan code.
  std::vector<int> codes;
  // Alt+Enter: full screen on and off, as in the window.
  bool toggleFullScreen = false;
  // F12 alone: the screenshot, which the page downloads as a PNG.
  bool screenshot = false;
  // The browser keeps its own meaning of the key (reload, full screen,
  // developer tools, its Ctrl shortcuts): the page does not stop it.
  bool leaveToBrowser = false;
};

// A pure function, so that it has native unit tests.
WebKeyAction TranslateWebKey(const WebKeyEvent& event);

// Where the canvas lies on the page, in CSS pixels (getBoundingClientRect).
struct CanvasBox {
  double left = 0, top = 0, width = 1, height = 1;
};

// The screen pixel under a page position: the canvas shows the 640 x 350
// screen stretched to its box with sharp (nearest) pixels. Left of or above
// the canvas it is -1, right of or below it the screen size; the caller clamps.
int CanvasScreenX(const CanvasBox& box, double clientX);
int CanvasScreenY(const CanvasBox& box, double clientY);

}  // namespace quorix::platform
