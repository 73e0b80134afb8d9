#include "platform/sdl/speaker.h"

#include <SDL.h>

#include <algorithm>

namespace quorix::platform {
namespace {

constexpr double kAmplitude = 0.12 * 32767;  // soft: the old speaker was not loud either
constexpr double kRampSeconds = 0.003;

void AudioCallback(void* userdata, Uint8* stream, int length) {
  FillSquareWave(*static_cast<Speaker::Wave*>(userdata), reinterpret_cast<std::int16_t*>(stream),
                 length / static_cast<int>(sizeof(std::int16_t)));
}

}  // namespace

void FillSquareWave(Speaker::Wave& wave, std::int16_t* samples, int count) {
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
}

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystemStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = AudioCallback;
  want.userdata = &wave_;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return;
  wave_.sampleRate = have.freq > 0 ? have.freq : 44100;
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::ToneOn(int hertz) {
  // Above the audible range the old speaker was as good as silent.
  const int hz = hertz > 0 && hertz <= 20000 ? hertz : 0;
  wave_.wantedHz.store(hz, std::memory_order_relaxed);
}

void Speaker::ToneOff() { wave_.wantedHz.store(0, std::memory_order_relaxed); }

}  // namespace quorix::platform
