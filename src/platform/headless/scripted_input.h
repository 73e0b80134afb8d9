#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/framebuffer.h"
#include "platform/headless/virtual_clock.h"
#include "platform/platform.h"

namespace quorix::platform {

// The queue of scripted keys, mouse steps, waits and the close, taken in
// order as the program asks for input.
//
// A mouse step becomes current only at a read of the mouse after the program
// has read the step before and then waited or looked at the keyboard, and
// never in the very call that queued it: one check of the buttons and the
// position reads the mouse several times, and all those reads must see the
// same step. A key behind mouse steps waits until the last of them is taken.
// A wait holds back everything behind it; it runs from when it came first in
// the queue.
class ScriptedInput {
 public:
  // Whether the program only looks for input or waits for it: without an
  // input source, a queue that runs dry closes only when the program waits,
  // so that a test may look at the queue it filled.
  enum class Asking { Look, Wait };

  explicit ScriptedInput(const VirtualClock& clock) : clock_(clock) {}

  void PushKey(int code);
  void PushMouse(const MouseState& state);
  void PushWait(int milliseconds);
  void PushClose();
  void SetSource(std::function<bool()> refill);

  // Every input call of the program starts with this.
  void BeginCall(Asking asking);
  void NoteWaited() { waitedSinceSeen_ = true; }

  bool Closed() const { return closed_; }
  bool KeyReady() const;
  bool MouseStepDue() const;
  bool FrontIsMouse() const;
  // Milliseconds until a scripted wait ends; 0 when none is running.
  std::int64_t WaitLeftMs() const;

  int TakeKey();
  int FrontKey() const { return queue_.front().value; }  // only when KeyReady()
  // The step when one is due, the current state otherwise; buttons are
  // released after the close.
  MouseState ReadMouse();
  MouseState CurrentMouse() const { return mouse_; }
  // Pushed positions are held to the range, and so is the current one.
  void SetMouseRange(int minX, int maxX, int minY, int maxY);

  // Grows with every step taken and every wait started: what a runaway
  // bound counts as progress.
  std::uint64_t Progress() const { return progress_; }

 private:
  struct Step {
    enum class Kind { Key, Mouse, Wait, Close };
    Kind kind = Kind::Key;
    int value = 0;  // the key code, or the milliseconds of a wait
    MouseState mouse;
    std::uint64_t queuedInCall = 0;
  };

  void Push(Step step);
  void Settle(Asking asking);
  bool Refill();
  void Close();
  bool FrontIs(Step::Kind kind) const;
  bool Open() const { return !closed_ && WaitLeftMs() == 0; }
  Step Take();

  const VirtualClock& clock_;
  std::deque<Step> queue_;
  std::function<bool()> source_;
  bool sourceDone_ = false;
  bool refilling_ = false;
  bool closed_ = false;
  std::uint64_t call_ = 0;
  std::uint64_t progress_ = 0;
  std::int64_t blockedUntilMs_ = 0;
  std::int64_t frontSinceMs_ = 0;

  void ClampMouse();

  MouseState mouse_;
  bool waitedSinceSeen_ = true;
  int minX_ = 0, maxX_ = Framebuffer::kWidth - 1, minY_ = 0, maxY_ = Framebuffer::kHeight - 1;
};

}  // namespace quorix::platform
