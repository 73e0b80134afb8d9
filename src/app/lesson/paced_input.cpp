#include "app/lesson/paced_input.h"

#include <algorithm>

#include "app/script/hand.h"

namespace quorix::lesson {
namespace {

using Beat = script::HandStep::Beat;

PacedStep Pause(int ms) { return PacedStep{PacedStep::Kind::Pause, 0, {}, ms}; }
PacedStep Key(int code) { return PacedStep{PacedStep::Kind::Key, code, {}, 0}; }
PacedStep Mouse(platform::MouseState at) { return PacedStep{PacedStep::Kind::Mouse, 0, at, 0}; }

int BeatMs(const script::HandStep& step, bool boxShown, const Pace& pace) {
  switch (step.beat) {
    case Beat::None:
      return 0;
    case Beat::Typing:
      return pace.perCharacterMs;
    case Beat::BeforeEnter:
      return pace.beforeEnterMs;
    case Beat::FirstKey:
      return boxShown ? pace.boxReadingMs : pace.betweenKeysMs;
    case Beat::NextKey:
      return pace.betweenKeysMs;
    case Beat::BeforePress:
      return pace.beforePressMs;
    case Beat::Held:
      return pace.heldMs;
    case Beat::AfterClick:
      return pace.glideStepMs * 4;
    case Beat::BeforeDrop:
      return pace.glideStepMs;
    case Beat::Wait:
      return step.waitMs / std::max(pace.speed, 1);
  }
  return 0;
}

// The pointer on its way from one place to another, one small step at a time.
void Glide(std::vector<PacedStep>& steps, platform::MouseState& at, int x, int y, const Pace& pace) {
  const int count = std::max(1, pace.glideMs / std::max(1, pace.glideStepMs));
  const int fromX = at.x, fromY = at.y;
  for (int i = 1; i <= count; ++i) {
    steps.push_back(Pause(pace.glideStepMs));
    steps.push_back(Mouse({fromX + (x - fromX) * i / count, fromY + (y - fromY) * i / count, at.buttons, 0}));
  }
  at.x = x;
  at.y = y;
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

// A glide comes first, then the beat, then the key or the button: the
// pointer reaches its place before the hand waits to press there.
std::vector<PacedStep> PaceAction(const script::Action& action, platform::MouseState from, bool boxShown,
                                  const Pace& pace) {
  std::vector<PacedStep> steps;
  platform::MouseState at = from;
  for (const script::HandStep& step : script::HandSteps(action, from)) {
    if (step.glide && step.mouse) Glide(steps, at, step.mouse->x, step.mouse->y, pace);
    if (step.beat != Beat::None) steps.push_back(Pause(BeatMs(step, boxShown, pace)));
    if (step.key) steps.push_back(Key(*step.key));
    // A glide that ends with the buttons as they were is there already.
    if (step.mouse && (!step.glide || step.mouse->buttons != at.buttons)) {
      at = *step.mouse;
      steps.push_back(Mouse(at));
    }
  }
  return steps;
}

}  // namespace quorix::lesson
