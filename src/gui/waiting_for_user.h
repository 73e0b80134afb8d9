#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quorix::gui {

struct Toolkit;

// While a dialogue waits for the user: the arrow pointer (the hourglass is
// for work), and, when given, the hint of what closes it in the window's
// title. Both are put back as they were when the wait ends.
class WaitingForUser {
 public:
  explicit WaitingForUser(Toolkit& toolkit, std::string_view titleHint = {});
  ~WaitingForUser();
  WaitingForUser(const WaitingForUser&) = delete;
  WaitingForUser& operator=(const WaitingForUser&) = delete;

 private:
  Toolkit& toolkit_;
  platform::CursorShape shapeBefore_;
  bool hinted_;
  std::string hintBefore_;
};

// What the window's title says while a message box or trace box waits; on
// a touch screen a tap closes it.
inline constexpr std::string_view kBoxClosesHint = "Enter, Esc or a right click closes the box";
inline constexpr std::string_view kBoxClosesTouchHint = "Tap, Enter or Esc closes the box";

}  // namespace quorix::gui
