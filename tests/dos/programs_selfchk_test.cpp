/*
 * Runs SELFCHK once with the flag for an unchanged file and once for a changed one, each in its
 * own lab, and compares all rows including the empty last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

TEST(ProgramsSelfchk, TellsWhetherItsFileWasChanged) {
  struct Case {
    bool modified;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {false, {"Hi guys! Im ok.", ""}},
      {true, {"Im not ok!", "Runtime error", ""}},
  };
  for (const auto& c : cases) {
    ProgramsLab t;
    behaviour::Selfchk(t.lab.dos().pc(), t.args, c.modified);
    EXPECT_EQ(t.Rows(), c.rows) << c.modified;
  }
}

}  // namespace
}  // namespace quorix::dos
