#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

// Lines of up to 255 bytes from 32 to 255, as a user may type them.
std::vector<std::string> NastyLines() {
  std::string everyByte;
  for (int c = 32; c <= 255; ++c) everyByte.push_back(static_cast<char>(c));
  return {
      std::string(255, '9'),
      std::string(200, '9') + "*" + std::string(54, '9'),
      "1" + std::string(254, '0'),
      std::string(255, '-'),
      std::string(255, '/'),
      std::string(255, '\xFF'),
      std::string(255, ' '),
      everyByte.substr(0, 255),
      "1e308*1e308",
      "-1e308-1e308",
      "1e-320/1e300",
      "0/0",
      "4294967296*4294967296",
  };
}

TEST(ProgramsBadInput, AnyTypedLineIsAnsweredInRowsOfAtMost40) {
  for (const auto& line : NastyLines()) {
    for (const ProgramRoutine program : {behaviour::Rechner, behaviour::Spiel}) {
      ProgramsLab t;
      t.Type({line, line, "n"});
      program(t.lab.dos().pc(), t.args, false);  // Spiel ends when the typing is used up
      ASSERT_FALSE(t.Rows().empty());
      for (const auto& row : t.Rows()) EXPECT_LE(row.size(), 40u) << line.substr(0, 20);
    }
  }
}

}  // namespace
}  // namespace quorix::dos
