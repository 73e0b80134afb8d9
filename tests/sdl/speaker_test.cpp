#include "platform/sdl/speaker.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace quorix::platform {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Fill(Speaker::Wave& wave, int count) {
  Samples samples(static_cast<std::size_t>(count), 12345);  // garbage the wave must overwrite
  FillSquareWave(wave, samples.data(), count);
  return samples;
}

void Append(Samples& all, const Samples& more) { all.insert(all.end(), more.begin(), more.end()); }

// Lengths of the runs of equal sign; zero samples end a run.
std::vector<int> SignRuns(const Samples& samples) {
  std::vector<int> runs;
  int sign = 0;
  for (std::int16_t s : samples) {
    const int now = (s > 0) - (s < 0);
    if (now != 0 && now == sign) {
      ++runs.back();
    } else {
      sign = now;
      if (now != 0) runs.push_back(1);
    }
  }
  return runs;
}

int Magnitude(std::int16_t s) { return std::abs(static_cast<int>(s)); }

int RampSamples(int sampleRate) { return static_cast<int>(std::ceil(0.003 * sampleRate)) + 1; }

TEST(FillSquareWave, HalfPeriodFollowsFrequencyAndSampleRate) {
  struct Case {
    int hz, sampleRate;
  };
  for (const Case& c : {Case{440, 44100}, Case{1000, 44100}, Case{440, 22050}, Case{3000, 48000}}) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz at " << c.sampleRate);
    Speaker::Wave wave;
    wave.sampleRate = c.sampleRate;
    wave.wantedHz = c.hz;
    Samples second;  // one second in buffers of the size the device asks for
    while (static_cast<int>(second.size()) < c.sampleRate) {
      Append(second, Fill(wave, std::min(512, c.sampleRate - static_cast<int>(second.size()))));
    }
    const std::vector<int> runs = SignRuns(second);
    ASSERT_GE(runs.size(), 4u);
    // Two sign changes per period: 2 * hz runs in one second.
    EXPECT_NEAR(static_cast<double>(runs.size()), 2.0 * c.hz, 2.0);
    const double half = static_cast<double>(c.sampleRate) / (2.0 * c.hz);
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
      ASSERT_GE(runs[i], static_cast<int>(std::floor(half))) << "run " << i;
      ASSERT_LE(runs[i], static_cast<int>(std::ceil(half))) << "run " << i;
    }
  }
}

TEST(FillSquareWave, BuffersContinueWhereTheLastEnded) {
  // Split points mid-ramp, mid-half-period and on a single sample.
  for (int split : {50, 1, 1234, 2999}) {
    SCOPED_TRACE(testing::Message() << "split at " << split);
    Speaker::Wave whole;
    whole.wantedHz = 523;
    const Samples expected = Fill(whole, 3000);
    Speaker::Wave parts;
    parts.wantedHz = 523;
    Samples joined = Fill(parts, split);
    Append(joined, Fill(parts, 3000 - split));
    ASSERT_EQ(joined, expected);
  }
}

TEST(FillSquareWave, FrequencyChangeKeepsThePhase) {
  Speaker::Wave wave;
  wave.wantedHz = 440;  // half period 50.1 samples
  // 175 samples end 24 samples into a negative half period, after the ramp.
  const Samples before = Fill(wave, 175);
  wave.wantedHz = 880;  // half period 25.1 samples
  const Samples after = Fill(wave, 600);
  ASSERT_LT(before.back(), 0);
  EXPECT_LT(after.front(), 0) << "the wave jumped at the change";
  EXPECT_EQ(Magnitude(after.front()), Magnitude(before.back())) << "the loudness jumped at the change";

  Samples all = before;
  Append(all, after);
  const std::vector<int> runs = SignRuns(all);
  // Find the run that holds the last sample before the change.
  std::size_t boundaryRun = 0;
  for (int covered = 0; boundaryRun < runs.size(); ++boundaryRun) {
    covered += runs[boundaryRun];
    if (covered > static_cast<int>(before.size())) break;
  }
  ASSERT_LT(boundaryRun + 2, runs.size());
  // The half period under way finishes at the new speed: longer than a new
  // half period, shorter than an old one.
  EXPECT_GT(runs[boundaryRun], 26);
  EXPECT_LT(runs[boundaryRun], 50);
  for (std::size_t i = boundaryRun + 1; i + 1 < runs.size(); ++i) {
    ASSERT_GE(runs[i], 25) << "run " << i;
    ASSERT_LE(runs[i], 26) << "run " << i;
  }
}

TEST(FillSquareWave, SilentWithoutToneAndAfterTheRamp) {
  Speaker::Wave idle;
  for (std::int16_t s : Fill(idle, 1000)) ASSERT_EQ(s, 0);

  Speaker::Wave wave;
  wave.wantedHz = 440;
  const Samples tone = Fill(wave, 2000);
  wave.wantedHz = 0;
  const Samples fading = Fill(wave, 1000);
  const int ramp = RampSamples(wave.sampleRate);
  // The tone fades out instead of stopping with a click.
  EXPECT_GT(Magnitude(fading.front()), 0);
  EXPECT_LE(Magnitude(fading.front()), Magnitude(tone.back()));
  EXPECT_GT(Magnitude(fading[static_cast<std::size_t>(ramp / 2)]), 0);
  // The fade lasts some 2.6 half periods of 440 Hz; the tone keeps sounding in it.
  EXPECT_GE(SignRuns(fading).size(), 3u);
  for (std::size_t i = 1; i < fading.size(); ++i) {
    ASSERT_LE(Magnitude(fading[i]), Magnitude(fading[i - 1])) << "sample " << i;
  }
  for (std::size_t i = static_cast<std::size_t>(ramp); i < fading.size(); ++i)
    ASSERT_EQ(fading[i], 0) << "sample " << i;
  for (std::int16_t s : Fill(wave, 1000)) ASSERT_EQ(s, 0);
}

TEST(FillSquareWave, SoftAndRampedIn) {
  Speaker::Wave wave;
  wave.wantedHz = 440;
  const Samples samples = Fill(wave, 4410);
  const int ramp = RampSamples(wave.sampleRate);
  const int full = Magnitude(samples.back());
  // Audible, but well below full scale, and the same both ways.
  EXPECT_GT(full, 32767 / 50);
  EXPECT_LT(full, 32767 / 4);
  EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), full);
  EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), -full);
  // It starts softly and reaches its level within the ramp.
  EXPECT_GT(Magnitude(samples.front()), 0);
  EXPECT_LT(Magnitude(samples.front()), full / 10);
  for (int i = 1; i < ramp; ++i) {
    ASSERT_GE(Magnitude(samples[static_cast<std::size_t>(i)]),
              Magnitude(samples[static_cast<std::size_t>(i) - 1]))
        << "sample " << i;
  }
  for (std::size_t i = static_cast<std::size_t>(ramp); i < samples.size(); ++i)
    ASSERT_EQ(Magnitude(samples[i]), full);
}

// Without a sound device the audio library's own complaints stay unseen: the
// program says once that sound is off and goes on silent.
TEST(Speaker, WithoutASoundDeviceSaysSoOnceAndStaysSilent) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    Speaker speaker;
    speaker.ToneOn(440);
    speaker.ToneOff();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (before != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("quorix: no sound device"), std::string::npos) << said;
  EXPECT_NE(said.find("goes on silent"), std::string::npos) << said;
}

// The callback tells the main thread when it has played a tone's fall to
// silence, and for which change of the tone: only then may the device pause.
TEST(FillSquareWave, SaysWhenATonesFallHasBeenPlayed) {
  Speaker::Wave wave;
  wave.wantedHz = 440;
  wave.request = 1;
  Fill(wave, 512);
  EXPECT_EQ(wave.silentAfter.load(), 0u) << "a sounding tone is not silence";
  wave.wantedHz = 0;
  wave.request = 2;
  Fill(wave, RampSamples(wave.sampleRate) / 2);
  EXPECT_EQ(wave.silentAfter.load(), 0u) << "half-way down the fall";
  Fill(wave, RampSamples(wave.sampleRate));
  EXPECT_EQ(wave.silentAfter.load(), 2u);
}

// With a device (the audio library's dummy one), it runs only while a tone
// sounds and until the tone's fall has been played; a while later it closes,
// and the next tone opens it again.
TEST(Speaker, TheDevicePausesOnceATonesFallWasPlayedThenCloses) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Speaker speaker;
    ASSERT_TRUE(speaker.Open());
    EXPECT_TRUE(speaker.Paused()) << "silent from the start";
    speaker.ToneOn(440);
    EXPECT_FALSE(speaker.Paused());
    SDL_Delay(60);
    EXPECT_EQ(speaker.Settle(), Speaker::kSettled) << "nothing to do while the tone sounds";
    EXPECT_FALSE(speaker.Paused());
    speaker.ToneOff();
    for (int i = 0; i < 200 && !speaker.Paused(); ++i) {
      ASSERT_NE(speaker.Settle(), Speaker::kSettled) << "a pause is to come";
      if (!speaker.Paused()) SDL_Delay(10);
    }
    EXPECT_TRUE(speaker.Paused()) << "the fall was never played";
    EXPECT_TRUE(speaker.Open()) << "open a while for the next tone";
    speaker.ToneOn(660);
    EXPECT_FALSE(speaker.Paused()) << "a tone soon after sounds on the open device";
    speaker.ToneOff();
    int next = 0;
    for (int i = 0; i < 400 && next != Speaker::kSettled; ++i) {
      next = speaker.Settle();
      if (next != Speaker::kSettled) SDL_Delay(static_cast<Uint32>(std::min(next, 50)));
    }
    EXPECT_EQ(next, Speaker::kSettled);
    EXPECT_FALSE(speaker.Open()) << "closed once no tone followed";
    speaker.ToneOn(880);
    EXPECT_TRUE(speaker.Open()) << "the next tone opens the device again";
    EXPECT_FALSE(speaker.Paused());
  }
  if (before != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace quorix::platform
