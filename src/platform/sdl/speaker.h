#pragma once

#include <atomic>
#include <cstdint>

namespace quorix::platform {

// The loudspeaker: a soft square wave made in the audio callback. Without an
// audio device it stays silent, after one line that says so; that is never a
// failure. The device is paused while no tone sounds, since an open device
// keeps its audio thread calling back in silence; it is paused only once the
// callback has played a tone's fall to silence, so the end does not click.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void ToneOn(int hertz);
  void ToneOff();

  // Called from the waits of the main thread: pauses the device once a tone
  // has fallen silent. True while such a pause is still to come, so that a
  // long wait wakes for it.
  bool Settle();
  bool Paused() const { return paused_; }

  // What the audio thread keeps from one buffer to the next; only the wanted
  // frequency crosses threads.
  struct Wave {
    std::atomic<int> wantedHz{0};
    // Counts the changes of wantedHz; the callback tells which change it had
    // seen when it last ended a buffer in silence.
    std::atomic<std::uint32_t> request{0};
    std::atomic<std::uint32_t> silentAfter{0};
    int sampleRate = 44100;
    int soundingHz = 0;  // keeps sounding while the gain falls after ToneOff
    double phase = 0.0;  // 0..1 through one period, kept across buffers and frequency changes
    double gain = 0.0;   // ramps to avoid clicks at start and stop
  };

 private:
  // The default output device, or 0 when there is none.
  std::uint32_t OpenDevice();

  void Want(int hertz);

  std::uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  bool paused_ = true;  // an opened device starts paused
  Wave wave_;
};

// Fills a buffer of signed 16-bit mono samples; exposed for the callback.
void FillSquareWave(Speaker::Wave& wave, std::int16_t* samples, int count);

}  // namespace quorix::platform
