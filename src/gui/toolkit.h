#pragma once

#include <span>
#include <string>
#include <string_view>

#include "gui/graphics.h"
#include "gui/mouse.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace quorix::gui {

// Where a scripted run hears what the user would see: each console row left
// by a line end, each message box and each showing of a selection list, and
// when a box or a list goes away again. Null in the window program.
class TranscriptSink {
 public:
  virtual ~TranscriptSink() = default;
  virtual void ConsoleRow(std::string_view text) = 0;  // trailing blanks already removed
  virtual void MessageBoxShown(std::string_view line1, std::string_view line2, std::string_view line3) = 0;
  virtual void ListShown(std::span<const std::string> lines) = 0;  // the 15 lines of one page
  virtual void MessageBoxClosed() {}
  virtual void ListClosed() {}
};

// What every window and dialogue of the toolkit works with: the screen, the
// mouse, the platform for keys, tones and waits, and the toolkit's own state.
struct Toolkit {
  Toolkit(platform::Platform& p, Graphics& g, Mouse& m) : platform(p), graphics(g), mouse(m) {}

  platform::Platform& platform;
  Graphics& graphics;
  Mouse& mouse;

  std::string lastLine;   // the line last accepted with remember, which F1 and F3 copy from
  std::string titleHint;  // what the window's title says the user can do now
  TranscriptSink* transcript = nullptr;

  // A boot the user hurries (Space) leaves its clicks out.
  bool hurried = false;

  // Says what the screen shows now in words (code page 437 in): see
  // Platform::Describe.
  void Describe(std::string_view cp437) { platform.Describe(platform::Cp437ToUtf8(cp437)); }

  // Beep(frequency, milliseconds): sound on, wait, sound off.
  void Beep(int hertz, int milliseconds) {
    if (hurried) return;
    platform.ToneOn(hertz);
    platform.Wait(milliseconds);
    platform.ToneOff();
  }
};

}  // namespace quorix::gui
