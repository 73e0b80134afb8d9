#pragma once

#include <atomic>
#include <cstdint>

namespace quorix::platform {

// The loudspeaker: a soft square wave made in the audio callback. Without an
// audio device it stays silent, after one line that says so; that is never a
// failure.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void ToneOn(int hertz);
  void ToneOff();
  bool Silent() const { return device_ == 0; }  // no audio device could be opened

  // What the audio thread keeps from one buffer to the next; only the wanted
  // frequency crosses threads.
  struct Wave {
    std::atomic<int> wantedHz{0};
    int sampleRate = 44100;
    int soundingHz = 0;  // keeps sounding while the gain falls after ToneOff
    double phase = 0.0;  // 0..1 through one period, kept across buffers and frequency changes
    double gain = 0.0;   // ramps to avoid clicks at start and stop
  };

 private:
  // The default output device, or 0 when there is none.
  std::uint32_t OpenDevice();

  std::uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  Wave wave_;
};

// Fills a buffer of signed 16-bit mono samples; exposed for the callback.
void FillSquareWave(Speaker::Wave& wave, std::int16_t* samples, int count);

}  // namespace quorix::platform
