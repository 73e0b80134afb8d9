#pragma once

#include <optional>
#include <string_view>
#include "base/fifo.h"

#include "platform/frame_composer.h"
#include "platform/platform.h"
#include "platform/pointer_latch.h"
#include "platform/random.h"
#include "platform/window_title.h"

namespace quorix::platform {

// Above this the old loudspeaker was as good as silent.
inline constexpr int kHighestAudibleHertz = 20000;

// The frequency a tone of `hertz` sounds at: 0 (silence) outside the audible range.
constexpr int AudibleHertz(int hertz) { return hertz > 0 && hertz <= kHighestAudibleHertz ? hertz : 0; }

// A tone held this long at once is part of a tune (a song's note), not a
// drive's click or the beep of a refused key.
inline constexpr int kTuneToneMs = 250;

// What the window and the page share: the keys typed and not yet read, the
// close, the pointer as a polling program sees it, the mouse cursor, the
// title, the tones' audible range and the random source seeded from the
// host's clock. A backend adds only what differs: how a look between waits
// reads its events (Poll), how it sleeps (Block), how it sounds a tone and
// how it shows its title; its events feed the core through AddKey, Close and
// Pointer.
//
// A tune that nobody can hear (no sound device) is said in the title from
// its first long tone until the program next waits for the user with no
// tone on, so that the title does not flicker between the notes.
class HostPlatform : public Platform {
 public:
  HostPlatform();

  bool KeyPressed() override;
  int ReadKey() override;
  std::optional<int> PeekKey() override;
  MouseState ReadMouse() override;
  void ShowMouseCursor(bool visible) override;
  void SetMouseRange(int minX, int maxX, int minY, int maxY) override;
  void SetMouseCursor(const CursorShape& shape) override;
  void SetTitleHint(std::string_view hint) override;
  void ToneOn(int hertz) override;
  void ToneOff() override;
  void Wait(int milliseconds) override;
  void WaitForInput(int milliseconds) override;
  HostDateTime Now() override;
  std::uint32_t Random(std::uint32_t bound) override;
  void Reseed() override;
  bool CloseRequested() override;

  // For a lesson: the name the title starts with.
  void SetTitle(std::string_view name);

 protected:
  // What ends a Block besides its deadline.
  enum class Until {
    Closed,  // a plain wait: only the close ends it early
    Key,     // a key to read (or the close)
    Input,   // a key, a change of the pointer (or the close)
  };
  bool Reached(Until until) const;

  // A look between waits: the backend takes the events that came, when it is time to.
  virtual void Poll() = 0;
  // Sleeps, taking events and showing the screen, until `until` holds or
  // `milliseconds` have passed (kNoDeadline: no end but `until`).
  virtual void Block(int milliseconds, Until until) = 0;
  // Sounds a square wave of `hertz` until the next call; 0 is silence.
  // Whether anyone can hear it (false without a sound device).
  virtual bool Sound(int hertz) = 0;
  // The title changed: its Text for the window's or the tab's title, its
  // Note (or Hint) for a line of its own (the page's line under the canvas,
  // the band beside the picture in full screen).
  virtual void ShowTitle(const WindowTitle& title) = 0;

  void AddKey(int code) { keys_.push_back(code); }
  void Close() { closed_ = true; }
  bool Closed() const { return closed_; }
  PointerLatch& Pointer() { return pointer_; }
  const PointerLatch& Pointer() const { return pointer_; }
  // The mouse cursor where the pointer is, while the program shows it.
  std::optional<CursorOverlay> Cursor() const;
  // Change the title through this, then call TitleChanged.
  WindowTitle& Title() { return title_; }
  // Shows the title when it differs from what was shown.
  void TitleChanged();

 private:
  // A wait while a tone sounds: a long one of a tone nobody hears starts the
  // title's word of the tune.
  void NoteUnheardTone(int milliseconds);
  // The program waits for the user: with no tone on, the tune is over.
  void WaitingForTheUser();

  base::Fifo<int> keys_;
  bool closed_ = false;
  PointerLatch pointer_;
  CursorShape cursor_;
  bool cursorVisible_ = false;
  bool toneUnheard_ = false;  // a tone is on that nobody can hear
  bool unheardTune_ = false;  // the title says a tune is playing
  WindowTitle title_;
  WindowTitle shown_;  // as the window or page shows it before the first change
  RandomSource random_;
};

}  // namespace quorix::platform
