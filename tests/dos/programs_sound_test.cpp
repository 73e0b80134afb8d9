/*
 * Runs the song, the counter and the overwritten program directly, without the interpreter, and
 * judges them by three traces: the console rows, the log of tones and the time the platform
 * counted. Undisturbed programs must match exact values. Disturbed ones draw random offsets, so
 * the song is held to ranges worked out from Jitter, while its long notes and the counter's total
 * time stay exact.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dos/behaviours.h"
#include "dos/programs/applications.h"
#include "dos/programs/overwritten_program.h"
#include "dos/programs/program_support.h"
#include "platform/cp437.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

// std::getline drops the line ends, and a newline at the very end adds no empty line; an empty
// text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ToneLine(int hertz, int ms) {
  return "[tone] " + std::to_string(hertz) + " Hz " + std::to_string(ms) + " ms";
}

// The 22 tones last 14500 ms together, exactly the elapsed time expected below, so the song may
// not pause between notes.
TEST(ProgramsSong, PlaysTheSameTuneEveryTime) {
  ProgramsLab t;
  behaviour::Song(t.lab.dos().pc(), t.args, false);
  const std::vector<std::string> expected = {
      ToneLine(250, 500),  ToneLine(280, 500),  ToneLine(310, 500), ToneLine(340, 500), ToneLine(370, 1000),
      ToneLine(370, 1000), ToneLine(415, 500),  ToneLine(415, 500), ToneLine(415, 500), ToneLine(415, 500),
      ToneLine(370, 1000), ToneLine(335, 500),  ToneLine(335, 500), ToneLine(335, 500), ToneLine(335, 500),
      ToneLine(310, 1000), ToneLine(310, 1000), ToneLine(375, 500), ToneLine(375, 500), ToneLine(375, 500),
      ToneLine(375, 500),  ToneLine(248, 1500),
  };
  EXPECT_EQ(Lines(t.tones.str()), expected);
  EXPECT_EQ(t.platform.ElapsedMs(), 14500);
  EXPECT_EQ(t.Rows(), std::vector<std::string>{""});
}

// The values run from base - width / 2 over width steps: 100 and 10 give 95 to 104, and with an
// odd 5 the half is rounded down to 2, giving -2 to 2. Width 0 returns the base. With 2000 draws,
// missing one of ten values by chance is practically impossible.
TEST(ProgramsSong, JitterSpreadsAroundItsBase) {
  ProgramsLab t;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(programs::Jitter(t.lab.dos().pc(), 100, 10));
  EXPECT_EQ(seen, (std::set<int>{95, 96, 97, 98, 99, 100, 101, 102, 103, 104}));
  std::set<int> odd;
  for (int i = 0; i < 2000; ++i) odd.insert(programs::Jitter(t.lab.dos().pc(), 0, 5));
  EXPECT_EQ(odd, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(programs::Jitter(t.lab.dos().pc(), 42, 0), 42);
}

// Fifty counts in 5000 ms make 100 ms each. A single row at the end shows that each count
// overwrote the one before.
TEST(ProgramsCounter, CountsTo50InPlaceInFiveSeconds) {
  ProgramsLab t;
  behaviour::Counter(t.lab.dos().pc(), t.args, false);
  EXPECT_EQ(t.Rows(), std::vector<std::string>{"counter: 50"});
  EXPECT_EQ(t.platform.ElapsedMs(), 5000);
  EXPECT_TRUE(t.tones.str().empty());
}

TEST(ProgramsCounter, ThePendingEventDoesNotStopIt) {
  ProgramsLab t;
  t.lab.flags.eventPending = true;
  behaviour::Counter(t.lab.dos().pc(), t.args, false);
  EXPECT_EQ(t.Rows(), std::vector<std::string>{"counter: 50"});
}

TEST(ProgramsOverwritten, ScreechesGarbageAndCrashes) {
  ProgramsLab t;
  OverwrittenProgram(t.lab.dos().pc());
  const std::string first =
      "\x80\xA5\xA6\xAA\xAB\xD9\x7C\xE9\x7E\x80\x82\xB5\xB6\xE8\xB7\xF3\xF4\x83\xFB\xFC"
      "\x85\x86\x87\xB0\x88\xA7\xA8\xA9\x8A\x8B\x8F\x91\x92\x9C\x9D\x9E\x9F\xDB\xA4\xF7";
  // The first garbage line has 44 bytes and the console row holds 40, so the last four land in a
  // row of their own; the second line has 32 and fits.
  const std::string wrapped = "\xF8\xAC\xAD\xB1";
  const std::string second =
      "\xB8\xB9\xDF\xE3\x9C\x9D\x9E\x9F\xDB\xA4\xF7\xF8\xAC\xAD\xB1\x98"
      "\x9B\xB2\xE5\xE7\xEA\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF5\xF6\xFD\xFE";
  EXPECT_EQ(t.Rows(), (std::vector<std::string>{first, wrapped, second, "Runtime error"}));
  EXPECT_EQ(Lines(t.tones.str()), (std::vector<std::string>{ToneLine(900, 200), ToneLine(600, 400)}));
}

TEST(ProgramsOverwritten, TheGarbageReadsAsThePcCharacterSet) {
  ProgramsLab t;
  OverwrittenProgram(t.lab.dos().pc());
  std::vector<std::string> shown;
  for (const auto& row : t.Rows()) shown.push_back(platform::Cp437ToUtf8(row));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "ÇÑª¬½┘|Θ~Çé╡╢Φ╖≤⌠â√ⁿàåç░êº¿⌐èïÅæÆ£¥₧ƒ█ñ≈",
                       "°¼¡▒",
                       "╕╣▀π£¥₧ƒ█ñ≈°¼¡▒ÿ¢▓στΩ∞φε∩≡±≥⌡÷²■",
                       "Runtime error",
                   }));
}

// "[tone] F Hz D ms" as (F, D).
std::vector<std::pair<int, int>> Tones(const std::string& log) {
  // Lines that do not yield both numbers are skipped, so a caller has to check the count before it
  // indexes the result.
  std::vector<std::pair<int, int>> tones;
  for (const auto& line : Lines(log)) {
    int hertz = 0;
    int ms = 0;
    if (std::sscanf(line.c_str(), "[tone] %d Hz %d ms", &hertz, &ms) == 2) tones.emplace_back(hertz, ms);
  }
  return tones;
}

TEST(ProgramsSong, DisturbedItGoesOutOfTuneAndTime) {
  ProgramsLab t(3);
  programs::PlaySong(t.lab.dos().pc(), programs::Disturbance::Disturbed);
  const auto tones = Tones(t.tones.str());
  ASSERT_EQ(tones.size(), 22u);
  EXPECT_EQ(tones[0].first, 250);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_GE(tones[i].second, 475) << i;
    EXPECT_LE(tones[i].second, 524) << i;
  }
  for (std::size_t i = 1; i < 4; ++i) {
    // The undisturbed step is 30 Hz. Jittered with a width of 50 it lies between 30 - 25 = 5 and
    // 30 + 24 = 54, so the pitch still rises; the lengths above follow the same rule around 500
    // ms.
    const int step = tones[i].first - tones[i - 1].first;
    EXPECT_GE(step, 5) << i;
    EXPECT_LE(step, 54) << i;
  }
  EXPECT_EQ(tones[4], tones[5]) << "the two long notes keep their pitch";
  EXPECT_EQ(tones[4].second, 1000);
  EXPECT_EQ(tones[21], std::make_pair(248, 1500));
  bool offKey = false;
  // Tones 6 to 9 all have 415 Hz in the undisturbed song, so one that differs from tone 6 is
  // enough.
  for (std::size_t i = 6; i < 10; ++i) offKey = offKey || tones[i].first != tones[6].first;
  EXPECT_TRUE(offKey) << "four notes at one pitch, each jittered by up to 50 Hz";
  EXPECT_EQ(t.Rows(), std::vector<std::string>{""});
}

// Four times the undisturbed 5000 ms, or 400 ms for each count, with the same final row.
TEST(ProgramsCounter, DisturbedItTakesTwentySeconds) {
  ProgramsLab t;
  programs::Count(t.lab.dos().pc(), programs::Disturbance::Disturbed);
  EXPECT_EQ(t.Rows(), std::vector<std::string>{"counter: 50"});
  EXPECT_EQ(t.platform.ElapsedMs(), 20000);
}

}  // namespace
}  // namespace quorix::dos
