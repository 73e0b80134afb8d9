#pragma once

#include <optional>
#include <vector>

#include "app/script/script_step.h"
#include "platform/platform.h"

namespace quorix::script {

// One thing the hand does that carries a script's input out: a key, the
// pointer at a place with its buttons, or nothing but a beat. The scripted
// run does the steps at once; a lesson gives each beat a human's time.
struct HandStep {
  // The moment before the step, as a human hand would take it.
  enum class Beat {
    None,
    Typing,       // before a typed character
    BeforeEnter,  // before the Enter that ends a typed line
    FirstKey,     // before a key pressed on its own (time to read a box first)
    NextKey,      // before the same key pressed again
    BeforePress,  // at the place, before the button goes down or a lone release
    Held,         // a menu opened or an item lit, before the hand goes on
    AfterClick,   // before a click's button comes up
    BeforeDrop,   // before a drag's button comes up at its end
    Wait,         // the script's own wait
  };
  Beat beat = Beat::None;
  int waitMs = 0;  // for Beat::Wait
  std::optional<int> key;
  std::optional<platform::MouseState> mouse;  // where the pointer is then, with its buttons
  bool glide = false;                         // the pointer travels to `mouse` on its way
};

// True for the steps that are the program's input itself: typed text, keys,
// the mouse and waits. Every other step waits until the program waits for
// the user.
bool IsInput(const Action& action);

// What an input step means for the hand, starting with the pointer at `from`:
// a click presses at the place and lets go; a drag goes to its start,
// presses, holds, carries the button to its end and lets go there.
std::vector<HandStep> HandSteps(const Action& input, platform::MouseState from);

}  // namespace quorix::script
