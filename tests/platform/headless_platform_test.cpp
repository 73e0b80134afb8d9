/*
 * Pins down a platform that runs a program on a virtual clock with scripted input. Pushed keys,
 * mouse steps, waits and a close stand in one queue, and the calls that look or wait for input
 * take from it in order. When it runs empty, a source set by the test may add more; once the
 * source gives up or the close is reached, keys read as Esc and time stands still. Bounds on polls
 * and on virtual time turn a run that gets nowhere into a RunawayError. Tones are logged in
 * virtual milliseconds, and Reseed follows the same clock.
 */
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

using Options = HeadlessPlatform::Options;

// Puts all the fields into one string, so a single comparison covers them and a failure shows the
// whole date. In the weekday, wd0 is Sunday and wd1 Monday.
std::string Show(const HostDateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%02d wd%d", t.year, t.month, t.day, t.hour,
                t.minute, t.second, t.hundredths, t.weekday);
  return text;
}

TEST(HeadlessClock, NowFollowsTheVirtualTimeOnTheCalendar) {
  struct Case {
    HostDateTime start;
    int waitMs;
    const char* expected;
  };
  // The last wait is 20 days, 3723 seconds and 450 ms. From June 1 at 09:00 that gives June 21, 1
  // h 2 min 3 s later, with 45 hundredths; the weekday is 1 + 20 = 21, which is 0 modulo 7. The
  // sum, 1731723450, still fits a 32-bit int.
  const std::vector<Case> cases = {
      {{1992, 6, 1, 0, 9, 0, 0, 0}, 0, "1992-06-01 09:00:00.00 wd1"},  // the weekday given is ignored
      {{1992, 6, 1, 1, 23, 59, 59, 0}, 1500, "1992-06-02 00:00:00.50 wd2"},
      {{1992, 6, 30, 2, 23, 59, 59, 0}, 1000, "1992-07-01 00:00:00.00 wd3"},
      {{1992, 2, 28, 5, 23, 59, 59, 0}, 1000, "1992-02-29 00:00:00.00 wd6"},  // a leap year
      {{1993, 2, 28, 0, 23, 59, 59, 0}, 1000, "1993-03-01 00:00:00.00 wd1"},
      {{1900, 2, 28, 3, 23, 59, 59, 0}, 1000, "1900-03-01 00:00:00.00 wd4"},  // no leap day
      {{1992, 12, 31, 4, 23, 59, 59, 99}, 10, "1993-01-01 00:00:00.00 wd5"},
      {{1992, 6, 1, 1, 9, 0, 0, 0}, 20 * 86400 * 1000 + 3723 * 1000 + 450, "1992-06-21 10:02:03.45 wd0"},
  };
  for (const Case& c : cases) {
    // The time bound is set far above the longest wait, so that it cannot end a case early.
    HeadlessPlatform platform(Options{.start = c.start, .maxVirtualMs = 1LL << 40});
    platform.Wait(c.waitMs);
    EXPECT_EQ(Show(platform.Now()), c.expected) << Show(c.start) << " + " << c.waitMs;
    EXPECT_EQ(platform.ElapsedMs(), c.waitMs);
  }
}

TEST(HeadlessClock, SetClockJumpsAndTheTimeGoesOnFromThere) {
  HeadlessPlatform platform;
  EXPECT_EQ(Show(platform.Now()), "1992-06-01 09:00:00.00 wd1");
  platform.Wait(5000);
  // The weekday is again worked out from the date, not taken from the 0 given. The year 2000
  // divides by 400 and so has a February 29, which the wait below reaches.
  platform.SetClock({2000, 2, 28, 0, 23, 59, 58, 0});
  EXPECT_EQ(Show(platform.Now()), "2000-02-28 23:59:58.00 wd1");
  platform.Wait(3000);
  EXPECT_EQ(Show(platform.Now()), "2000-02-29 00:00:01.00 wd2");
  // Only the two waits count, 5000 + 3000; the jump of the clock adds nothing to the elapsed time.
  EXPECT_EQ(platform.ElapsedMs(), 8000);
}

TEST(HeadlessClock, WaitsAndPollsMoveTheClock) {
  HeadlessPlatform platform;
  platform.Wait(250);
  EXPECT_EQ(platform.ElapsedMs(), 250);
  // A negative wait passes no time and does not turn the clock back.
  platform.Wait(-5);
  EXPECT_EQ(platform.ElapsedMs(), 250);
  EXPECT_FALSE(platform.KeyPressed());  // finds nothing: one step on
  EXPECT_EQ(platform.ElapsedMs(), 251);
  // A read of the mouse with nothing new costs a millisecond too, so a loop that only polls still
  // moves the time on.
  platform.ReadMouse();
  EXPECT_EQ(platform.ElapsedMs(), 252);

  platform.PushKey('a');
  EXPECT_TRUE(platform.KeyPressed());  // finds the key: no time passes
  platform.WaitForInput(1000);         // input there: returns at once
  EXPECT_EQ(platform.ElapsedMs(), 252);
  EXPECT_EQ(platform.ReadKey(), 'a');
}

TEST(HeadlessClock, WaitForInputStopsWhenTheScriptedWaitEnds) {
  HeadlessPlatform platform;
  platform.PushWait(300);
  platform.PushKey('k');
  platform.WaitForInput(100);  // nothing yet: the whole 100 ms pass
  EXPECT_EQ(platform.ElapsedMs(), 100);
  EXPECT_FALSE(platform.KeyPressed());
  // The look above took 1 ms, so 199 ms of the scripted 300 are left. The wait ends there and not
  // at 1101.
  platform.WaitForInput(1000);  // only up to the end of the wait
  EXPECT_EQ(platform.ElapsedMs(), 300);
  EXPECT_TRUE(platform.KeyPressed());
  EXPECT_EQ(platform.ReadKey(), 'k');

  // ReadKey waits out a scripted wait at once.
  platform.PushWait(2000);
  platform.PushKey('z');
  EXPECT_EQ(platform.ReadKey(), 'z');
  // The second scripted wait counts from 300, when the first one was over: 300 + 2000.
  EXPECT_EQ(platform.ElapsedMs(), 2300);
}

TEST(HeadlessInput, KeysComeInOrderAndExtendedKeysAsZeroThenScanCode) {
  HeadlessPlatform platform;
  platform.PushText("A\x81");  // bytes above 127 stay positive codes
  platform.PushExtendedKey(key::kScanF3);
  platform.PushKey(key::kEnter);
  std::vector<int> codes;
  while (platform.KeyPressed() && !platform.CloseRequested()) codes.push_back(platform.ReadKey());
  // Two characters, the pair for F3 and Enter make five codes; each half of the pair takes a read
  // of its own.
  EXPECT_EQ(codes, (std::vector<int>{'A', 0x81, 0, key::kScanF3, key::kEnter}));
  EXPECT_FALSE(platform.CloseRequested()) << "without an input source a look closes nothing";
}

// A step gives way to the next input only after ReadMouse has returned it and the program has then
// waited or looked at the keyboard. A press and its release queued back to back are thus both
// seen, however quickly the program polls.
TEST(HeadlessInput, AMouseStepHoldsUntilTheProgramHasSeenItAndWaited) {
  HeadlessPlatform platform;
  platform.PushMouse(10, 20, 1);
  platform.PushMouse(30, 40, 1);
  platform.PushMouse(50, 60, 0);
  platform.PushKey('x');

  EXPECT_FALSE(platform.KeyPressed()) << "the key waits behind the mouse steps";
  MouseState m = platform.ReadMouse();
  EXPECT_EQ((std::vector<int>{m.x, m.y, m.buttons}), (std::vector<int>{10, 20, 1}));
  // Several reads of one check see the same step.
  m = platform.ReadMouse();
  EXPECT_EQ((std::vector<int>{m.x, m.y, m.buttons}), (std::vector<int>{10, 20, 1}));

  platform.WaitForInput(50);           // a step is due: returns at once
  EXPECT_EQ(platform.ElapsedMs(), 2);  // the look at the keys and the second read found nothing new
  m = platform.ReadMouse();
  EXPECT_EQ((std::vector<int>{m.x, m.y, m.buttons}), (std::vector<int>{30, 40, 1}));
  EXPECT_FALSE(platform.KeyPressed());  // looking at the keyboard counts as waiting
  m = platform.ReadMouse();
  EXPECT_EQ((std::vector<int>{m.x, m.y, m.buttons}), (std::vector<int>{50, 60, 0}));
  EXPECT_EQ(platform.CurrentMouse().x, 50);

  // The last step has been read, so this look counts as the wait that lets it go, and the key
  // behind it comes forward in the same call.
  ASSERT_TRUE(platform.KeyPressed());
  EXPECT_EQ(platform.ReadKey(), 'x');
}

TEST(HeadlessInput, AStepQueuedByTheSourceTakesEffectAtTheNextRead) {
  HeadlessPlatform platform;
  int asked = 0;
  // A source is asked when the queue has nothing to give. It answers true while it may have more,
  // even if it pushed nothing, and false when it is used up, which closes the platform.
  platform.SetInputSource([&] {
    if (asked++ > 0) return false;
    platform.PushMouse(5, 5, 2);
    return true;
  });
  EXPECT_EQ(platform.ReadMouse().buttons, 0);  // the read that asked still sees the old state
  platform.WaitForInput(10);
  EXPECT_EQ(platform.ReadMouse().buttons, 2);
  EXPECT_FALSE(platform.CloseRequested());
}

// A source that keeps its next step for the moment the program asks for the
// user: a mere read of the mouse finds nothing and closes nothing.
TEST(HeadlessInput, ASourceMayHoldItsStepsBackUntilTheProgramAsksForTheUser) {
  HeadlessPlatform platform;
  std::vector<bool> askedForUser;
  platform.SetInputSource([&] {
    askedForUser.push_back(platform.AsksForUser());
    // True without a push means "not yet": the read finds nothing, and the source will be asked
    // again.
    if (!platform.AsksForUser()) return true;
    if (askedForUser.size() > 4) return false;
    platform.PushKey('k');
    return true;
  });
  EXPECT_EQ(platform.ReadMouse().buttons, 0);
  EXPECT_FALSE(platform.CloseRequested());
  ASSERT_TRUE(platform.KeyPressed());
  EXPECT_EQ(platform.ReadKey(), 'k');
  platform.ReadMouse();
  platform.WaitForInput(10);
  EXPECT_FALSE(platform.CloseRequested()) << "a wait that the source fed";
  EXPECT_EQ(platform.ReadKey(), 'k');
  // The name before the first :: is looked up among namespaces and types only, so the local
  // variable platform does not hide the namespace here.
  EXPECT_EQ(platform.ReadKey(), platform::key::kEsc) << "the source is used up";
  EXPECT_TRUE(platform.CloseRequested());
  // One entry for each time the source was asked: ReadMouse, KeyPressed, ReadMouse, WaitForInput
  // and the last ReadKey. The two earlier ReadKey calls found a key queued and did not ask. The
  // fifth time the size is 5, above 4, so the source gives up.
  EXPECT_EQ(askedForUser, (std::vector<bool>{false, true, false, true, true}));
}

TEST(HeadlessInput, TheMouseRangeHoldsPushedAndCurrentPositions) {
  HeadlessPlatform platform;
  platform.PushMouse(700, -5, 0);
  MouseState m = platform.ReadMouse();
  // 700 is held to the last column and -5 to row 0.
  EXPECT_EQ((std::vector<int>{m.x, m.y}), (std::vector<int>{Framebuffer::kWidth - 1, 0}));
  // The new range, x from 100 to 200 and y from 50 to 60, moves the current position at once,
  // without a new step: x drops to 200 and y rises to 50.
  platform.SetMouseRange(100, 200, 50, 60);
  m = platform.ReadMouse();
  EXPECT_EQ((std::vector<int>{m.x, m.y}), (std::vector<int>{200, 50}));
  platform.PushMouse(0, 100, 0);
  platform.WaitForInput(1);
  m = platform.ReadMouse();
  EXPECT_EQ((std::vector<int>{m.x, m.y}), (std::vector<int>{100, 60}));
}

TEST(HeadlessTones, EachToneIsLoggedWithTheTimeUntilTheSpeakerNextChanges) {
  std::ostringstream log;
  {
    // The platform lives in a block of its own because the last tone is written when it is
    // destroyed. The log is declared outside, so it is still there to take that line and to be
    // read afterwards.
    HeadlessPlatform platform(Options{.toneLog = &log});
    platform.ToneOn(440);
    platform.Wait(100);
    platform.ToneOn(880);  // a new tone ends the one before
    platform.Wait(50);
    platform.ToneOff();
    platform.ToneOff();  // already off: nothing
    platform.Wait(500);
    platform.PushWait(30);
    platform.PushKey('k');
    platform.ToneOn(1000);
    platform.WaitForInput(100);  // the key comes after 30 ms
    platform.ToneOff();
    platform.ToneOn(250);
    platform.Wait(20);
  }  // still sounding at the end: logged with the time it sounded
  EXPECT_EQ(log.str(),
            "[tone] 440 Hz 100 ms\n[tone] 880 Hz 50 ms\n[tone] 1000 Hz 30 ms\n[tone] 250 Hz 20 ms\n");
}

TEST(HeadlessClose, AUsedUpSourceClosesAndEveryReadThenGivesEscWithoutButtons) {
  HeadlessPlatform platform;
  int asked = 0;
  platform.SetInputSource([&] {
    ++asked;
    if (asked > 1) return false;
    platform.PushMouse(1, 2, 1);  // held when the input runs out
    platform.PushKey('q');
    return true;
  });
  platform.ReadMouse();
  platform.WaitForInput(10);
  // The button is still down when the input runs out; the reads after the close must show it
  // released all the same.
  EXPECT_EQ(platform.ReadMouse().buttons, 1);
  EXPECT_EQ(platform.ReadKey(), 'q');
  EXPECT_FALSE(platform.CloseRequested());

  EXPECT_TRUE(platform.KeyPressed());  // asks the source, which has nothing more
  EXPECT_TRUE(platform.CloseRequested());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(platform.KeyPressed());
    EXPECT_EQ(platform.ReadKey(), key::kEsc);
    EXPECT_EQ(platform.ReadMouse().buttons, 0);
  }
  const std::int64_t before = platform.ElapsedMs();
  platform.WaitForInput(1000);
  // Closed counts as input being there, so the wait returns at once instead of taking its 1000 ms.
  EXPECT_EQ(platform.ElapsedMs(), before);
  EXPECT_EQ(asked, 2) << "a source that said no more is not asked again";
}

TEST(HeadlessClose, WithoutASourceAWaitOnAnEmptyQueueCloses) {
  HeadlessPlatform platform;
  platform.PushKey('a');
  EXPECT_EQ(platform.ReadKey(), 'a');
  // A look can come back with nothing, so it leaves the platform open. ReadKey has to return a
  // key, and closes when none can come.
  EXPECT_FALSE(platform.KeyPressed());
  EXPECT_FALSE(platform.CloseRequested());
  EXPECT_EQ(platform.ReadKey(), key::kEsc);  // nothing will ever come
  EXPECT_TRUE(platform.CloseRequested());
}

TEST(HeadlessClose, RequestCloseTakesEffectAfterTheInputBeforeIt) {
  HeadlessPlatform platform;
  platform.PushKey('a');
  platform.RequestClose();
  platform.PushKey('b');  // behind the close: never read
  EXPECT_EQ(platform.ReadKey(), 'a');
  // The close now stands at the head of the queue, and a closed platform reports a key because it
  // has Esc to give.
  EXPECT_TRUE(platform.KeyPressed());
  EXPECT_TRUE(platform.CloseRequested());
  EXPECT_EQ(platform.ReadKey(), key::kEsc);
}

// A closed window ends every wait at once and sounds nothing more, so the
// running work unwinds without the time it would have taken.
TEST(HeadlessClose, AfterTheCloseWaitsPassNoTimeAndNoToneSounds) {
  std::ostringstream tones;
  HeadlessPlatform platform(Options{.toneLog = &tones});
  platform.ToneOn(250);
  platform.Wait(500);
  platform.ToneOff();
  platform.RequestClose();
  EXPECT_EQ(platform.ReadKey(), key::kEsc);
  EXPECT_TRUE(platform.CloseRequested());
  const std::int64_t closedAt = platform.ElapsedMs();
  // Without the close, these ten rounds would add 10000 ms and ten lines to the log.
  for (int i = 0; i < 10; ++i) {
    platform.ToneOn(300);
    platform.Wait(1000);
    platform.ToneOff();
  }
  EXPECT_EQ(platform.ElapsedMs(), closedAt);
  EXPECT_EQ(tones.str(), "[tone] 250 Hz 500 ms\n");
}

TEST(HeadlessRunaway, AProgramThatOnlyWaitsAfterTheCloseMeetsTheBound) {
  HeadlessPlatform platform(Options{.maxPollsWithoutProgress = 50});
  platform.RequestClose();
  EXPECT_EQ(platform.ReadKey(), key::kEsc);
  const std::int64_t closedAt = platform.ElapsedMs();
  // No time passes after the close, so the bound on virtual time could never stop this loop. The
  // waits must count as polls without progress for it to end.
  EXPECT_THROW(while (true) platform.Wait(10), RunawayError);
  EXPECT_EQ(platform.ElapsedMs(), closedAt);
}

TEST(HeadlessRunaway, TheBoundsStopARunThatMakesNoProgress) {
  {
    HeadlessPlatform platform(Options{.maxPollsWithoutProgress = 1000});
    platform.PushKey('a');
    EXPECT_EQ(platform.ReadKey(), 'a');  // progress resets the count
    // A thousand looks that find nothing just reach the bound, which is still allowed. The read of
    // the mouse after them counts in the same tally, as number 1001.
    for (int i = 0; i < 1000; ++i) platform.KeyPressed();
    EXPECT_THROW(platform.ReadMouse(), RunawayError);
  }
  {
    HeadlessPlatform platform(Options{.maxVirtualMs = 1000});
    // The bound itself may be reached; one millisecond more is too much.
    platform.Wait(1000);
    EXPECT_THROW(platform.Wait(1), RunawayError);
  }
  {
    // After the close, the endless Esc is no progress.
    HeadlessPlatform platform(Options{.maxPollsWithoutProgress = 50});
    platform.RequestClose();
    EXPECT_THROW(
        while (true) {
          if (platform.KeyPressed()) platform.ReadKey();
        },
        RunawayError);
  }
  {
    HeadlessPlatform platform;
    platform.PushMouse(1, 1, 1);
    platform.PushKey('a');
    try {
      // The key stands behind a mouse step that only ReadMouse can take away, so ReadKey would
      // wait for ever. The error has to name the mouse, so that the reader of a failed script
      // knows what blocked it.
      platform.ReadKey();
      ADD_FAILURE() << "a key behind a mouse step the program never reads cannot come";
    } catch (const RunawayError& error) {
      EXPECT_NE(std::string(error.what()).find("mouse"), std::string::npos) << error.what();
    }
  }
}

TEST(HeadlessRandom, TheSeedFixesTheSequenceAndReseedFollowsTheClock) {
  const auto draw = [](HeadlessPlatform& p) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < 8; ++i) values.push_back(p.Random(1000));
    return values;
  };
  HeadlessPlatform a(Options{.seed = 7});
  HeadlessPlatform b(Options{.seed = 7});
  HeadlessPlatform c(Options{.seed = 8});
  const std::vector<std::uint32_t> first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  // A range of 0 has no value to draw from, and the answer is 0. Only a makes this extra call; the
  // Reseed below puts a and b on the same footing again.
  EXPECT_EQ(a.Random(0), 0u);

  a.Reseed();
  b.Reseed();
  EXPECT_EQ(draw(a), draw(b)) << "the same clock, the same sequence";
  // Now a is 10 ms ahead of b, enough for a different sequence.
  a.Wait(10);
  a.Reseed();
  b.Reseed();
  EXPECT_NE(draw(a), draw(b));
}

}  // namespace
}  // namespace quorix::platform
