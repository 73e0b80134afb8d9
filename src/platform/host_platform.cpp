/*
 * Answers the program's input, sound and title calls from state the backends share. Looks at the
 * input run Poll first and then read the key queue, the closed flag or the pointer; waits go
 * through Block, with Reached deciding which events may end them. Tones and waits also set two
 * flags that carry an unheard tune into the title, which reaches ShowTitle through TitleChanged.
 */
#include "platform/host_platform.h"

#include <algorithm>

#include "platform/host_clock.h"

namespace quorix::platform {

HostPlatform::HostPlatform() : random_(HostClockSeed()) {}

bool HostPlatform::Reached(Until until) const {
  switch (until) {
    case Until::Closed:
      return closed_;
    case Until::Key:
      return closed_ || !keys_.empty();
    case Until::Input:
      return closed_ || !keys_.empty() || pointer_.Changed();
  }
  return true;
}

bool HostPlatform::KeyPressed() {
  Poll();
  return Reached(Until::Key);
}

int HostPlatform::ReadKey() {
  WaitingForTheUser();
  Block(kNoDeadline, Until::Key);
  // The close ends the Block too, perhaps with no key queued, so it is tested before front(); keys
  // still queued then are not handed out.
  if (closed_) return key::kEsc;
  const int code = keys_.front();
  keys_.pop_front();
  return code;
}

std::optional<int> HostPlatform::PeekKey() {
  Poll();
  if (closed_ || keys_.empty()) return std::nullopt;
  return keys_.front();
}

MouseState HostPlatform::ReadMouse() {
  Poll();
  return pointer_.Look(closed_);
}

void HostPlatform::ShowMouseCursor(bool visible) { cursorVisible_ = visible; }

void HostPlatform::SetMouseRange(int minX, int maxX, int minY, int maxY) {
  pointer_.SetRange(minX, maxX, minY, maxY);
}

void HostPlatform::SetMouseCursor(const CursorShape& shape) { cursor_ = shape; }

std::optional<CursorOverlay> HostPlatform::Cursor() const {
  if (!cursorVisible_) return std::nullopt;
  return CursorOverlay{cursor_, pointer_.Now().x, pointer_.Now().y};
}

void HostPlatform::SetTitleHint(std::string_view hint) {
  title_.SetHint(hint);
  TitleChanged();
}

void HostPlatform::SetTitle(std::string_view name) {
  title_.SetName(name);
  TitleChanged();
}

void HostPlatform::TitleChanged() {
  if (title_ == shown_) return;
  shown_ = title_;
  ShowTitle(title_);
}

// Once closed, nothing sounds any more.
void HostPlatform::ToneOn(int hertz) {
  if (closed_) return;
  const int audible = AudibleHertz(hertz);
  // Sound runs even for 0, which silences the tone before: ToneOn(25000) becomes Sound(0) and does
  // not count as unheard.
  toneUnheard_ = !Sound(audible) && audible > 0;
}

void HostPlatform::ToneOff() {
  Sound(0);
  toneUnheard_ = false;
}

// A close ends every wait at once, so that the running work unwinds without
// the time it would have taken.
void HostPlatform::Wait(int milliseconds) {
  NoteUnheardTone(milliseconds);
  Block(std::max(milliseconds, 0), Until::Closed);
}

void HostPlatform::WaitForInput(int milliseconds) {
  WaitingForTheUser();
  // kNoDeadline is -1, so max would turn it into 0, a wait without any time; it is passed on
  // untouched.
  Block(milliseconds == kNoDeadline ? kNoDeadline : std::max(milliseconds, 0), Until::Input);
  pointer_.WaitEnded();
}

void HostPlatform::NoteUnheardTone(int milliseconds) {
  if (!toneUnheard_ || milliseconds < kTuneToneMs || unheardTune_) return;
  unheardTune_ = true;
  title_.SetUnheardTune(true);
  TitleChanged();
}

void HostPlatform::WaitingForTheUser() {
  // While an unheard tone is still on, the title keeps its word, even if the program already waits
  // for a key.
  if (!unheardTune_ || toneUnheard_) return;
  unheardTune_ = false;
  title_.SetUnheardTune(false);
  TitleChanged();
}

HostDateTime HostPlatform::Now() { return HostNow(); }

std::uint32_t HostPlatform::Random(std::uint32_t bound) { return random_.Below(bound); }

void HostPlatform::Reseed() { random_.Seed(HostClockSeed()); }

bool HostPlatform::CloseRequested() {
  Poll();
  return closed_;
}

}  // namespace quorix::platform
