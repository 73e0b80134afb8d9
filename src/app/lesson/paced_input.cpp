/*
 * Turns one scripted action into the pauses, key codes and mouse states that play it at a human
 * pace. A key press or mouse state comes after the pause that delays it. For the mouse, `at`
 * follows the hand from one helper to the next, so that a later glide starts where the earlier one
 * ended and keeps the button it holds.
 */
#include "app/lesson/paced_input.h"

#include <algorithm>

namespace quorix::lesson {
namespace {

using script::MouseAction;

PacedStep Pause(int ms) { return PacedStep{PacedStep::Kind::Pause, 0, {}, ms}; }
PacedStep Key(int code) { return PacedStep{PacedStep::Kind::Key, code, {}, 0}; }
PacedStep Mouse(int x, int y, std::uint8_t buttons) {
  return PacedStep{PacedStep::Kind::Mouse, 0, platform::MouseState{x, y, buttons}, 0};
}

// The pointer on its way from one place to another, one small step at a time.
void Glide(std::vector<PacedStep>& steps, platform::MouseState& at, int x, int y, const Pace& pace) {
  // At least one step, so the pointer arrives even with a glideMs of 0.
  const int count = std::max(1, pace.glideMs / std::max(1, pace.glideStepMs));
  const int fromX = at.x, fromY = at.y;
  for (int i = 1; i <= count; ++i) {
    steps.push_back(Pause(pace.glideStepMs));
    // Counted from the start each time, so rounding does not add up and the last step lands
    // exactly: 10 to 17 in 3 steps gives 12, 14, 17.
    steps.push_back(Mouse(fromX + (x - fromX) * i / count, fromY + (y - fromY) * i / count, at.buttons));
  }
  at.x = x;
  at.y = y;
}

void Press(std::vector<PacedStep>& steps, platform::MouseState& at, std::uint8_t buttons, int pauseMs) {
  steps.push_back(Pause(pauseMs));
  at.buttons = buttons;
  steps.push_back(Mouse(at.x, at.y, buttons));
}

}  // namespace

Pace Pace::Faster(int factor) const {
  factor = std::max(factor, 1);
  Pace fast = *this;
  for (int* ms : {&fast.perCharacterMs, &fast.beforeEnterMs, &fast.betweenKeysMs, &fast.boxReadingMs,
                  &fast.glideMs, &fast.beforePressMs, &fast.heldMs}) {
    *ms /= factor;
  }
  // 20 at a factor of 50 gives 1, where the times above may reach 0.
  fast.glideStepMs = std::max(1, glideStepMs / factor);
  // Times written in the lesson are not fields of Pace; they are divided by this when their step
  // is queued.
  fast.speed = speed * factor;
  return fast;
}

std::vector<PacedStep> PaceAction(const script::Action& action, platform::MouseState from, bool boxShown,
                                  const Pace& pace) {
  std::vector<PacedStep> steps;
  if (const auto* type = std::get_if<script::TypeText>(&action)) {
    for (const char c : type->cp437) {
      steps.push_back(Pause(pace.perCharacterMs));
      // Without the cast, where char is signed, code page 437 bytes from 0x80 on would become
      // negative codes.
      steps.push_back(Key(static_cast<unsigned char>(c)));
    }
    if (type->enter) {
      steps.push_back(Pause(pace.beforeEnterMs));
      steps.push_back(Key(platform::key::kEnter));
    }
  } else if (const auto* press = std::get_if<script::PressKey>(&action)) {
    for (int i = 0; i < press->count; ++i) {
      // Only the first of repeated presses waits for the box to be read. The codes of one press
      // follow each other without a pause.
      steps.push_back(Pause(i == 0 && boxShown ? pace.boxReadingMs : pace.betweenKeysMs));
      for (const int code : press->codes) steps.push_back(Key(code));
    }
  } else if (const auto* wait = std::get_if<script::WaitTime>(&action)) {
    steps.push_back(Pause(wait->milliseconds / std::max(pace.speed, 1)));
  } else if (const auto* mouse = std::get_if<MouseAction>(&action)) {
    platform::MouseState at = from;
    switch (mouse->kind) {
      case MouseAction::Kind::Click:
        Glide(steps, at, mouse->x, mouse->y, pace);
        Press(steps, at, mouse->button, pace.beforePressMs);
        Press(steps, at, 0, pace.glideStepMs * 4);
        break;
      case MouseAction::Kind::Press:
        Glide(steps, at, mouse->x, mouse->y, pace);
        Press(steps, at, mouse->button, pace.beforePressMs);
        break;
      case MouseAction::Kind::Move:
        Glide(steps, at, mouse->x, mouse->y, pace);
        break;
      case MouseAction::Kind::Release:
        Press(steps, at, 0, pace.beforePressMs);
        break;
      case MouseAction::Kind::Drag:
        // A menu opens under the press and its item lights up before the
        // release: both stay long enough to be seen.
        Glide(steps, at, mouse->x, mouse->y, pace);
        Press(steps, at, 1, pace.beforePressMs);
        steps.push_back(Pause(pace.heldMs));
        // at.buttons is still 1 here, so the whole glide is made with the button down.
        Glide(steps, at, mouse->toX, mouse->toY, pace);
        steps.push_back(Pause(pace.heldMs));
        Press(steps, at, 0, pace.glideStepMs);
        break;
    }
  }
  return steps;
}

}  // namespace quorix::lesson
