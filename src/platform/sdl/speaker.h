#pragma once

#include <atomic>
#include <cstdint>

namespace quorix::platform {

// The loudspeaker: a soft square wave made in the audio callback. Without an
// audio device it stays silent, after one line that says so; that is never a
// failure. An open device keeps the audio library's thread waking for every
// buffer, in silence too, paused or not: so the device is paused once the
// callback has played a tone's fall to silence (the end does not click), and
// closed when no tone followed for a while; the next tone opens it again.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // The caller keeps it to the audible range (host_platform.h). Whether a
  // device plays it: without one nobody hears it.
  bool ToneOn(int hertz);
  void ToneOff();
  bool Silent() const { return !available_; }  // no audio device could be opened at the start

  // Called from the waits of the main thread: pauses the device once a tone
  // has fallen silent, closes it once it lingered. The milliseconds after
  // which it wants to be called again, or kSettled when nothing is to come.
  static constexpr int kSettled = -1;
  int Settle();
  bool Open() const { return device_ != 0; }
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
  bool available_ = false;  // a device could be opened at the start
  bool paused_ = true;      // an opened device starts paused
  std::uint64_t pausedAtMs_ = 0;
  Wave wave_;
};

// Fills a buffer of signed 16-bit mono samples; exposed for the callback.
void FillSquareWave(Speaker::Wave& wave, std::int16_t* samples, int count);

}  // namespace quorix::platform
