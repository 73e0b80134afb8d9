/*
 * Prints the virtual time that each of a series of typed DOS commands takes, as a table to read;
 * it makes no checks of its own.
 */
#include <gtest/gtest.h>

#include "interpreter_test_lab.h"

namespace quorix::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(Probe, Timing) {
  DosLab t;
  t.Insert(5);
  auto timed = [&](const std::string& line) {
    const std::int64_t before = t.platform.ElapsedMs();
    t.Type(line);
    std::printf("%-40s %lld\n", line.c_str(), static_cast<long long>(t.platform.ElapsedMs() - before));
  };
  // The order matters: the second identical COPY finds its target already there, and REN and DEL
  // work on the copied file.
  timed("VER");
  timed("COPY SONG.COM A:");
  timed("COPY SONG.COM A:");
  timed("COPY \\USER\\*.COM A:");
  timed("REN A:SONG.COM A:X.COM");
  timed("DEL A:X.COM");
  timed("MD A:\\D");
  timed("RD A:\\D");
  timed("CD A:\\");
  timed("DIR A:");
  timed("DIR");
  timed("A:");
  timed("C:");
  timed("B:");
  timed("\\USER\\E1000");
  timed("A:\\NONE");
  timed("DATE 1.1.1990");
}

}  // namespace
}  // namespace quorix::testing
