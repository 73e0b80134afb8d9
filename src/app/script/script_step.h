#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quorix::script {

// What one script line asks for. Typed text is in code page 437 already.
struct TypeText {
  std::string cp437;
  bool enter = false;
  bool operator==(const TypeText&) const = default;
};

// One key, pressed `count` times: its codes as the keyboard gives them (an
// extended key is 0 and then the scan code).
struct PressKey {
  std::vector<int> codes;
  int count = 1;
  bool operator==(const PressKey&) const = default;
};

struct MouseAction {
  enum class Kind { Click, Press, Move, Release, Drag };
  Kind kind = Kind::Click;
  int x = 0, y = 0;
  int toX = 0, toY = 0;     // the end of a drag
  std::uint8_t button = 1;  // 1 left, 2 right
  bool operator==(const MouseAction&) const = default;
};

struct WaitTime {
  int milliseconds = 0;
  bool operator==(const WaitTime&) const = default;
};

struct ShowScreen {
  bool operator==(const ShowScreen&) const = default;
};

// The page the Help or the Info window shows.
struct ShowWindowPage {
  enum class Window { Info, Help };
  Window window = Window::Info;
  bool operator==(const ShowWindowPage&) const = default;
};

struct SaveScreenshot {
  std::string file;
  bool operator==(const SaveScreenshot&) const = default;
};

struct ClockText {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const ClockText&) const = default;
};

struct SetClock {
  ClockText time;
  bool operator==(const SetClock&) const = default;
};

using Action = std::variant<TypeText, PressKey, MouseAction, WaitTime, ShowScreen, ShowWindowPage,
                            SaveScreenshot, SetClock>;

struct ScriptStep {
  int line = 0;  // 1-based, for messages
  Action action;
};

}  // namespace quorix::script
