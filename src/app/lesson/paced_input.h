#pragma once

#include <vector>

#include "app/script/script_step.h"
#include "platform/platform.h"

namespace quorix::lesson {

// One thing the lesson's hand does at a human pace: a key, the mouse at a
// place with its buttons, or a pause in which nothing happens.
struct PacedStep {
  enum class Kind { Key, Mouse, Pause };
  Kind kind = Kind::Pause;
  int code = 0;  // the key
  platform::MouseState mouse;
  int milliseconds = 0;  // the pause
};

// How fast the hand works; the lesson player's own measure of a human pace.
struct Pace {
  int perCharacterMs = 110;  // typing
  int beforeEnterMs = 350;
  int betweenKeysMs = 600;  // a key pressed on its own
  int boxReadingMs = 1600;  // a key that closes a message box waits this long first
  int glideMs = 500;        // the pointer moving to a place
  int glideStepMs = 25;
  int beforePressMs = 250;  // at the place, before the button goes down
  int heldMs = 450;         // a menu opened or an item highlighted, before the hand goes on
  int speed = 1;            // a lesson's own pauses and waits are divided by it too

  // The same hand, `factor` times as fast (for a test that plays a lesson to its end).
  Pace Faster(int factor) const;
};

// The low-level action (typed text, keys, the mouse, a wait) as the steps of
// a hand that starts with the mouse at `from`. A key pressed while a box
// waits leaves time to read the box first.
std::vector<PacedStep> PaceAction(const script::Action& action, platform::MouseState from, bool boxShown,
                                  const Pace& pace = {});

}  // namespace quorix::lesson
