/*
 * Breaks one scripted input into the small moves of a hand: keys, pointer positions with their
 * buttons, and bare beats. HandSteps picks the case by the action's type and leaves mouse actions
 * to MouseSteps, and the steps come back in the order they are to be done. Nothing is kept between
 * calls, so the caller supplies where the pointer is and what it holds.
 */
#include "app/script/hand.h"

namespace quorix::script {
namespace {

using Beat = HandStep::Beat;

HandStep Key(Beat beat, int code) { return HandStep{beat, 0, code, std::nullopt, false}; }
HandStep Mouse(Beat beat, platform::MouseState at, bool glide) {
  return HandStep{beat, 0, std::nullopt, at, glide};
}
HandStep Hold() { return HandStep{Beat::Held, 0, std::nullopt, std::nullopt, false}; }

platform::MouseState At(int x, int y, std::uint8_t buttons) { return platform::MouseState{x, y, buttons, 0}; }

void MouseSteps(std::vector<HandStep>& steps, const MouseAction& mouse, platform::MouseState from) {
  using Kind = MouseAction::Kind;
  switch (mouse.kind) {
    case Kind::Click:
      steps.push_back(Mouse(Beat::BeforePress, At(mouse.x, mouse.y, mouse.button), true));
      steps.push_back(Mouse(Beat::AfterClick, At(mouse.x, mouse.y, 0), false));
      break;
    case Kind::Press:
      steps.push_back(Mouse(Beat::BeforePress, At(mouse.x, mouse.y, mouse.button), true));
      break;
    case Kind::Move:
      // The buttons already down stay down, so a press, a move and a release written as separate
      // steps can carry something along.
      steps.push_back(Mouse(Beat::None, At(mouse.x, mouse.y, from.buttons), true));
      break;
    case Kind::Release:
      // A release happens where the pointer already is: the action's own place is not read, and
      // every button comes up.
      steps.push_back(Mouse(Beat::BeforePress, At(from.x, from.y, 0), false));
      break;
    case Kind::Drag:
      // A menu opens under the press and its item lights up before the
      // release: a human hand holds both long enough to be seen.
      steps.push_back(Mouse(Beat::None, At(mouse.x, mouse.y, from.buttons), true));
      steps.push_back(Mouse(Beat::BeforePress, At(mouse.x, mouse.y, 1), false));
      steps.push_back(Hold());
      steps.push_back(Mouse(Beat::None, At(mouse.toX, mouse.toY, 1), true));
      steps.push_back(Hold());
      steps.push_back(Mouse(Beat::BeforeDrop, At(mouse.toX, mouse.toY, 0), false));
      break;
  }
}

}  // namespace

bool IsInput(const Action& action) {
  return std::holds_alternative<TypeText>(action) || std::holds_alternative<PressKey>(action) ||
         std::holds_alternative<MouseAction>(action) || std::holds_alternative<WaitTime>(action);
}

std::vector<HandStep> HandSteps(const Action& input, platform::MouseState from) {
  std::vector<HandStep> steps;
  if (const auto* type = std::get_if<TypeText>(&input)) {
    // The cast keeps characters above 127 positive where char is signed: byte 0x81 goes out as
    // 129, not -127.
    for (const char c : type->cp437) steps.push_back(Key(Beat::Typing, static_cast<unsigned char>(c)));
    if (type->enter) steps.push_back(Key(Beat::BeforeEnter, platform::key::kEnter));
  } else if (const auto* press = std::get_if<PressKey>(&input)) {
    for (int i = 0; i < press->count; ++i) {
      // Two presses of a key with codes 0 and 72 give 0 after FirstKey, 72 at once, 0 after
      // NextKey, 72 at once.
      Beat beat = i == 0 ? Beat::FirstKey : Beat::NextKey;
      // An extended key's scan code follows its 0 at once.
      for (const int code : press->codes) {
        steps.push_back(Key(beat, code));
        beat = Beat::None;
      }
    }
  } else if (const auto* wait = std::get_if<WaitTime>(&input)) {
    steps.push_back(HandStep{Beat::Wait, wait->milliseconds, std::nullopt, std::nullopt, false});
  } else if (const auto* mouse = std::get_if<MouseAction>(&input)) {
    MouseSteps(steps, *mouse, from);
  }
  // An action that is not input leaves the list empty.
  return steps;
}

}  // namespace quorix::script
