#include "fsys/sim_clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "fsys/file_system.h"
#include "support/test_lab.h"

namespace quorix::fsys {
namespace {

platform::HostDateTime Host(int year, int month, int day, int weekday, int hour = 9, int minute = 0,
                            int second = 0) {
  return platform::HostDateTime{year, month, day, weekday, hour, minute, second, 0};
}

TEST(SimClock, UnsetClockIsTheHostClock) {
  const SimClock clock;
  const auto host = Host(1992, 6, 1, 1, 9, 30, 15);
  const SimCalendarDate date = clock.SimDate(host);
  EXPECT_EQ(date.year, 1992);
  EXPECT_EQ(date.month, 6);
  EXPECT_EQ(date.day, 1);
  EXPECT_EQ(date.weekday, 1);
  const SimClockTime time = clock.SimTime(host);
  EXPECT_EQ(time.hour, 9);
  EXPECT_EQ(time.minute, 30);
  EXPECT_EQ(time.second, 15);
}

TEST(SimClock, ASetDateIsNormalisedByOneCalendarStep) {
  struct Case {
    int year, month, day;
    int wantYear, wantMonth, wantDay;
  } const cases[] = {
      {1992, 4, 31, 1992, 5, 1},  {1992, 2, 30, 1992, 3, 1},   {1993, 2, 30, 1993, 3, 2},
      {1992, 12, 32, 1993, 1, 1}, {1992, 13, 15, 1993, 1, 15}, {1992, 1, 0, 1991, 12, 31},
      {1900, 2, 29, 1900, 2, 29},  // every fourth year is a leap year here
      {1992, 6, 15, 1992, 6, 15},
  };
  const auto host = Host(1992, 6, 1, 1);
  for (const auto& c : cases) {
    SimClock clock;
    clock.SetSimDate(c.year, c.month, c.day, host);
    const SimCalendarDate date = clock.SimDate(host);
    EXPECT_EQ(date.year, c.wantYear) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(date.month, c.wantMonth) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(date.day, c.wantDay) << c.day << "." << c.month << "." << c.year;
  }
}

TEST(SimClock, TheSetDateRunsOnWithTheHostButItsWeekdayStays) {
  SimClock clock;
  clock.SetSimDate(1990, 12, 31, Host(1992, 6, 1, 1));
  EXPECT_EQ(clock.setWeekday, 1);  // 31.12.1990 was a Monday
  const SimCalendarDate later = clock.SimDate(Host(1992, 6, 3, 3));
  EXPECT_EQ(later.year, 1991);
  EXPECT_EQ(later.month, 1);
  EXPECT_EQ(later.day, 2);
  EXPECT_EQ(later.weekday, 1);
  // A date that does not exist takes the host's weekday.
  clock.SetSimDate(1992, 2, 30, Host(1992, 6, 1, 1));
  EXPECT_EQ(clock.setWeekday, 1);
  clock.SetSimDate(2100, 1, 1, Host(1992, 6, 4, 4));
  EXPECT_EQ(clock.setWeekday, 4);
}

TEST(SimClock, SimulatedMidnightMovesTheDateOnBeforeTheHostsDoes) {
  SimClock clock;
  clock.SetSimTime(23, 59, 0, Host(1992, 6, 1, 1, 9, 0, 0));
  const auto twoMinutesLater = Host(1992, 6, 1, 1, 9, 2, 0);
  const SimClockTime time = clock.SimTime(twoMinutesLater);
  EXPECT_EQ(time.hour, 0);
  EXPECT_EQ(time.minute, 1);
  EXPECT_EQ(time.second, 0);
  const SimCalendarDate date = clock.SimDate(twoMinutesLater);
  EXPECT_EQ(date.day, 2);
  EXPECT_EQ(date.weekday, 2);
  EXPECT_EQ(clock.SimDate(Host(1992, 6, 1, 1, 9, 0, 30)).day, 1);  // not yet past midnight
}

// Past simulated midnight the date is one day ahead of the host's; a date set
// then is the simulated today, and stays so when the host passes midnight.
TEST(SimClock, ADateSetAfterSimulatedMidnightIsTheDateShown) {
  SimClock clock;
  clock.SetSimTime(23, 59, 0, Host(1992, 6, 1, 1, 9, 0, 0));
  clock.SetSimDate(1992, 6, 15, Host(1992, 6, 1, 1, 9, 2, 0));  // a Monday
  for (const auto& host : {Host(1992, 6, 1, 1, 9, 2, 0), Host(1992, 6, 1, 1, 23, 59, 0)}) {
    const SimCalendarDate date = clock.SimDate(host);
    EXPECT_EQ(date.month, 6);
    EXPECT_EQ(date.day, 15);
    EXPECT_EQ(date.weekday, 1);
  }
  // The date holds over the host's midnight, until the next simulated one.
  EXPECT_EQ(clock.SimDate(Host(1992, 6, 2, 2, 0, 0, 0)).day, 15);
  EXPECT_EQ(clock.SimDate(Host(1992, 6, 2, 2, 9, 0, 30)).day, 15);
  EXPECT_EQ(clock.SimDate(Host(1992, 6, 2, 2, 9, 1, 30)).day, 16);
  // Before simulated midnight a set date is shown as set.
  clock.SetSimTime(12, 0, 0, Host(1992, 6, 1, 1, 9, 0, 0));
  clock.SetSimDate(1992, 6, 15, Host(1992, 6, 1, 1, 9, 0, 0));
  EXPECT_EQ(clock.SimDate(Host(1992, 6, 1, 1, 9, 0, 0)).day, 15);
}

// An earlier DATE or TIME, typed at a host moment.
struct Setting {
  bool date;  // else the time
  platform::HostDateTime at;
  int a, b, c;  // year, month, day or hour, minute, second
};

void Apply(SimClock& clock, const Setting& s) {
  if (s.date) {
    clock.SetSimDate(s.a, s.b, s.c, s.at);
  } else {
    clock.SetSimTime(s.a, s.b, s.c, s.at);
  }
}

// The date shown depends on the time only through simulated midnight, so
// setting the time must not move it, whichever side of midnight the old and
// the new time are on, and on whichever host day.
TEST(SimClock, SettingTheTimeKeepsTheDateShown) {
  const auto mo1 = [](int h, int m) { return Host(1992, 6, 1, 1, h, m); };
  const auto tu2 = [](int h, int m) { return Host(1992, 6, 2, 2, h, m); };
  struct Case {
    const char* what;
    std::vector<Setting> earlier;
    platform::HostDateTime at;
    SimClockTime time;
    SimCalendarDate shown;
  } const cases[] = {
      {"a date set past midnight, then a time before it",
       {{false, mo1(9, 0), 23, 59, 0}, {true, mo1(9, 2), 1991, 12, 24}},
       mo1(9, 2),
       {8, 0, 0},
       {1991, 12, 24, 2}},
      {"the same later that host day",
       {{false, mo1(9, 0), 23, 59, 0}, {true, mo1(9, 2), 1991, 12, 24}},
       mo1(20, 0),
       {8, 0, 0},
       {1991, 12, 24, 2}},
      // With a set date the weekday does not advance over host days.
      {"the same on the next host day, past midnight again",
       {{false, mo1(9, 0), 23, 59, 0}, {true, mo1(9, 2), 1991, 12, 24}},
       tu2(10, 0),
       {0, 30, 0},
       {1991, 12, 25, 2}},
      {"the last day of a year set past midnight",
       {{false, mo1(9, 0), 23, 59, 0}, {true, mo1(9, 2), 1991, 12, 31}},
       mo1(9, 2),
       {8, 0, 0},
       {1991, 12, 31, 2}},
      {"a set date, then a time just after midnight",
       {{true, mo1(9, 0), 1991, 12, 24}},
       mo1(9, 0),
       {0, 30, 0},
       {1991, 12, 24, 2}},
      {"no date set, past midnight, then a time before it",
       {{false, mo1(9, 0), 23, 59, 0}},
       mo1(9, 2),
       {8, 0, 0},
       {1992, 6, 2, 2}},
      {"no date set, a time just after midnight", {}, mo1(9, 0), {0, 30, 0}, {1992, 6, 1, 1}},
      {"no date set, past midnight at the host's month end",
       {{false, Host(1992, 6, 30, 2, 9, 0), 23, 59, 0}},
       Host(1992, 6, 30, 2, 9, 2),
       {8, 0, 0},
       {1992, 7, 1, 3}},
      {"past midnight, then a time just after it",
       {{false, mo1(9, 0), 23, 59, 0}},
       mo1(9, 2),
       {0, 30, 0},
       {1992, 6, 2, 2}},
  };
  for (const auto& c : cases) {
    SimClock clock;
    for (const auto& setting : c.earlier) Apply(clock, setting);
    for (const bool after : {false, true}) {
      if (after) clock.SetSimTime(c.time.hour, c.time.minute, c.time.second, c.at);
      const SimCalendarDate date = clock.SimDate(c.at);
      const char* when = after ? "after" : "before";
      EXPECT_EQ(date.year, c.shown.year) << c.what << ", " << when;
      EXPECT_EQ(date.month, c.shown.month) << c.what << ", " << when;
      EXPECT_EQ(date.day, c.shown.day) << c.what << ", " << when;
      EXPECT_EQ(date.weekday, c.shown.weekday) << c.what << ", " << when;
    }
    EXPECT_EQ(clock.SimTime(c.at).hour, c.time.hour) << c.what;
    EXPECT_EQ(clock.SimTime(c.at).minute, c.time.minute) << c.what;
  }
}

// Setting the date leaves the time shown alone and shows the date typed, on
// either side of simulated midnight.
TEST(SimClock, SettingTheDateKeepsTheTimeShown) {
  struct Case {
    const char* what;
    std::vector<Setting> earlier;
    platform::HostDateTime at;
  } const cases[] = {
      {"no time set", {}, Host(1992, 6, 1, 1, 9, 0)},
      {"past simulated midnight", {{false, Host(1992, 6, 1, 1, 9, 0), 23, 59, 0}}, Host(1992, 6, 1, 1, 9, 2)},
      {"on the next host day", {{false, Host(1992, 6, 1, 1, 9, 0), 23, 59, 0}}, Host(1992, 6, 2, 2, 0, 30)},
      {"a time behind the host's, past host midnight",
       {{false, Host(1992, 6, 1, 1, 23, 0), 22, 0, 0}},
       Host(1992, 6, 2, 2, 0, 30)},
  };
  for (const auto& c : cases) {
    SimClock clock;
    for (const auto& setting : c.earlier) Apply(clock, setting);
    const SimClockTime before = clock.SimTime(c.at);
    clock.SetSimDate(1991, 12, 24, c.at);
    const SimClockTime after = clock.SimTime(c.at);
    EXPECT_EQ(after.hour, before.hour) << c.what;
    EXPECT_EQ(after.minute, before.minute) << c.what;
    EXPECT_EQ(after.second, before.second) << c.what;
    const SimCalendarDate date = clock.SimDate(c.at);
    EXPECT_EQ(date.month, 12) << c.what;
    EXPECT_EQ(date.day, 24) << c.what;
    EXPECT_EQ(date.weekday, 2) << c.what;
  }
}

TEST(SimClock, CarriesRunThroughSecondsAndMinutes) {
  SimClock clock;
  clock.SetSimTime(10, 59, 59, Host(1992, 6, 1, 1, 9, 0, 0));
  const SimClockTime time = clock.SimTime(Host(1992, 6, 1, 1, 9, 0, 1));
  EXPECT_EQ(time.hour, 11);
  EXPECT_EQ(time.minute, 0);
  EXPECT_EQ(time.second, 0);
  // Setting a time earlier than the host's runs behind it.
  clock.SetSimTime(8, 0, 0, Host(1992, 6, 1, 1, 9, 30, 30));
  const SimClockTime behind = clock.SimTime(Host(1992, 6, 1, 1, 9, 31, 0));
  EXPECT_EQ(behind.hour, 8);
  EXPECT_EQ(behind.minute, 0);
  EXPECT_EQ(behind.second, 30);
}

TEST(SimClock, TheLabReadsTheHostClockOfItsPlatformAndNeverSetsIt) {
  testing::TestLab t;
  t.platform.SetClock(Host(1992, 6, 1, 1, 23, 58, 30));
  FileSystem& fs = t.lab.fs();
  fs.SetSimDate(1992, 2, 28);
  const SimDateTime stamp = fs.SimNow();
  EXPECT_EQ(stamp, (SimDateTime{1992, 2, 28, 23, 58, 30}));
  t.platform.Wait(2 * 60 * 1000);
  const SimDateTime next = fs.SimNow();
  EXPECT_EQ(next.month, 2);
  EXPECT_EQ(next.day, 29);  // the host passed midnight, and so did the simulation
  EXPECT_EQ(next.hour, 0);
  EXPECT_EQ(t.platform.Now().month, 6);
}

}  // namespace
}  // namespace quorix::fsys
