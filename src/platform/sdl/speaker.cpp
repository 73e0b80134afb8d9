#include "platform/sdl/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace quorix::platform {
namespace {

constexpr double kAmplitude = 0.12 * 32767;  // soft: the old speaker was not loud either
constexpr double kRampSeconds = 0.003;
// How long a paused device stays open for the next tone: the clicks of a
// drive follow each other closely.
constexpr std::uint64_t kLingerMs = 1000;
// How soon after a tone's end its fall has been played.
constexpr int kFallCheckMs = 40;

void AudioCallback(void* userdata, Uint8* stream, int length) {
  FillSquareWave(*static_cast<Speaker::Wave*>(userdata), reinterpret_cast<std::int16_t*>(stream),
                 length / static_cast<int>(sizeof(std::int16_t)));
}

// While the audio library looks for a device it may print many lines of its
// own on standard error when there is none (no card, no sound server); the
// program says once, in its own words, that sound is off.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

void SayNoSound() {
  std::fprintf(stderr, "quorix: no sound device (%s); the laboratory goes on silent\n", SDL_GetError());
}

}  // namespace

void FillSquareWave(Speaker::Wave& wave, std::int16_t* samples, int count) {
  // The request before the frequency: a frequency newer than the request read
  // only makes the silence count for an older request, which Settle ignores.
  const std::uint32_t request = wave.request.load(std::memory_order_acquire);
  const int wanted = wave.wantedHz.load(std::memory_order_relaxed);
  if (wanted > 0) wave.soundingHz = wanted;
  const double target = wanted > 0 ? 1.0 : 0.0;
  const double step = 1.0 / (kRampSeconds * wave.sampleRate);
  const double advance = static_cast<double>(wave.soundingHz) / wave.sampleRate;
  for (int i = 0; i < count; ++i) {
    if (wave.gain < target)
      wave.gain = std::min(target, wave.gain + step);
    else if (wave.gain > target)
      wave.gain = std::max(target, wave.gain - step);
    if (wave.gain == 0.0) {
      samples[i] = 0;
      continue;
    }
    const double level = wave.phase < 0.5 ? kAmplitude : -kAmplitude;
    samples[i] = static_cast<std::int16_t>(level * wave.gain);
    wave.phase += advance;
    wave.phase -= static_cast<int>(wave.phase);
  }
  if (wanted == 0 && wave.gain == 0.0) wave.silentAfter.store(request, std::memory_order_release);
}

Speaker::Speaker() {
  {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      subsystemStarted_ = true;
      device_ = OpenDevice();
    }
  }
  available_ = device_ != 0;
  if (!available_) SayNoSound();
}

std::uint32_t Speaker::OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = AudioCallback;
  want.userdata = &wave_;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device != 0) wave_.sampleRate = have.freq > 0 ? have.freq : 44100;
  return device;
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::ToneOn(int hertz) {
  Want(std::max(hertz, 0));
  return device_ != 0;
}

void Speaker::ToneOff() { Want(0); }

void Speaker::Want(int hertz) {
  wave_.wantedHz.store(hertz, std::memory_order_relaxed);
  wave_.request.fetch_add(1, std::memory_order_release);
  if (hertz <= 0 || !available_) return;
  if (device_ == 0) {
    device_ = OpenDevice();
    paused_ = true;
    if (device_ == 0) return;
  }
  if (paused_) {
    SDL_PauseAudioDevice(device_, 0);
    paused_ = false;
  }
}

int Speaker::Settle() {
  if (device_ == 0 || wave_.wantedHz.load(std::memory_order_relaxed) != 0) return kSettled;
  const std::uint64_t now = SDL_GetTicks64();
  if (!paused_) {
    if (wave_.silentAfter.load(std::memory_order_acquire) != wave_.request.load(std::memory_order_relaxed)) {
      return kFallCheckMs;
    }
    SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
    pausedAtMs_ = now;
  }
  if (now - pausedAtMs_ < kLingerMs) return static_cast<int>(kLingerMs - (now - pausedAtMs_));
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  return kSettled;
}

}  // namespace quorix::platform
