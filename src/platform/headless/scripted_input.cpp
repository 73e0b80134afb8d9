/*
 * Plays a script of input against the virtual clock. Pushed steps queue up, and BeginCall moves
 * the script on before the program reads: waits at the front become a time until which the script
 * is blocked, an empty queue is refilled from the source, and a close step ends it. The key and
 * mouse readers then judge by the front step, so BeginCall has to come first. It also numbers the
 * calls, which keeps a mouse step from showing in the call that queued it.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>
#include <utility>

namespace quorix::platform {

void ScriptedInput::PushKey(int code) { Push(Step{Step::Kind::Key, code, {}, call_}); }

void ScriptedInput::PushMouse(const MouseState& state) { Push(Step{Step::Kind::Mouse, 0, state, call_}); }

void ScriptedInput::PushWait(int milliseconds) {
  Push(Step{Step::Kind::Wait, std::max(milliseconds, 0), {}, call_});
}

void ScriptedInput::PushClose() { Push(Step{Step::Kind::Close, 0, {}, call_}); }

void ScriptedInput::SetSource(std::function<bool()> refill) {
  source_ = std::move(refill);
  sourceDone_ = false;
}

void ScriptedInput::Push(Step step) {
  // A step pushed while an earlier wait still runs comes first when that wait ends: at 200 ms,
  // blocked until 500, it counts from 500.
  if (queue_.empty()) frontSinceMs_ = std::max(clock_.ElapsedMs(), blockedUntilMs_);
  queue_.push_back(step);
}

void ScriptedInput::BeginCall(Asking asking) {
  ++call_;
  Settle(asking);
}

void ScriptedInput::Settle(Asking asking) {
  while (Open()) {
    if (queue_.empty()) {
      if (Refill()) continue;
      // A source that holds its steps back until the program waits leaves a look empty-handed.
      if (source_ && !sourceDone_ && asking == Asking::Look) return;
      // With a source, the script ends once it is done or gives nothing to a waiting program.
      if (source_ || asking == Asking::Wait) Close();
      return;
    }
    const Step& front = queue_.front();
    if (front.kind == Step::Kind::Wait) {
      // Chained waits add up without drift: a front since 100 with waits of 50 and 30 blocks until
      // 150, then 180.
      blockedUntilMs_ = std::max(blockedUntilMs_, frontSinceMs_) + front.value;
      queue_.pop_front();
      frontSinceMs_ = blockedUntilMs_;
      ++progress_;
      continue;
    }
    if (front.kind == Step::Kind::Close) Close();
    return;
  }
}

bool ScriptedInput::Refill() {
  // The source may push, but asking it again from inside itself would
  // reorder the script.
  if (sourceDone_ || !source_ || refilling_) return false;
  refilling_ = true;
  bool more = false;
  try {
    more = source_();
  } catch (...) {
    // Left set, the flag would make every later refill return false.
    refilling_ = false;
    throw;
  }
  refilling_ = false;
  if (!more) sourceDone_ = true;
  return !queue_.empty();
}

void ScriptedInput::Close() {
  closed_ = true;
  queue_.clear();
  mouse_.buttons = 0;
}

bool ScriptedInput::FrontIs(Step::Kind kind) const { return !queue_.empty() && queue_.front().kind == kind; }

bool ScriptedInput::KeyReady() const { return Open() && FrontIs(Step::Kind::Key); }

bool ScriptedInput::FrontIsMouse() const { return FrontIs(Step::Kind::Mouse); }

bool ScriptedInput::MouseStepDue() const {
  return Open() && FrontIs(Step::Kind::Mouse) && waitedSinceSeen_ && queue_.front().queuedInCall < call_;
}

std::int64_t ScriptedInput::WaitLeftMs() const {
  return std::max<std::int64_t>(blockedUntilMs_ - clock_.ElapsedMs(), 0);
}

ScriptedInput::Step ScriptedInput::Take() {
  const Step step = queue_.front();
  queue_.pop_front();
  // The next step comes first now, so a wait behind a key taken at 400 ms starts at 400.
  frontSinceMs_ = clock_.ElapsedMs();
  ++progress_;
  return step;
}

int ScriptedInput::TakeKey() { return Take().value; }

MouseState ScriptedInput::ReadMouse() {
  if (MouseStepDue()) {
    mouse_ = Take().mouse;
    ClampMouse();
  }
  waitedSinceSeen_ = false;
  const MouseState seen = mouse_;
  mouse_.wheel = 0;  // a step's notches are seen by one look only
  return seen;
}

void ScriptedInput::SetMouseRange(int minX, int maxX, int minY, int maxY) {
  minX_ = minX;
  // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds.
  maxX_ = std::max(minX, maxX);
  minY_ = minY;
  maxY_ = std::max(minY, maxY);
  ClampMouse();
}

void ScriptedInput::ClampMouse() {
  mouse_.x = std::clamp(mouse_.x, minX_, maxX_);
  mouse_.y = std::clamp(mouse_.y, minY_, maxY_);
}

}  // namespace quorix::platform
