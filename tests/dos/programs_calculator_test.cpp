/*
 * Tests the two number readers and the calculator RECHNER built around typed problems. The readers
 * are called directly with texts, while the calculator gets its lines through the simulated
 * keyboard and is judged by the rows it writes. Whole runs go through behaviour::Rechner with its
 * question for another problem; the disturbed variant is run through SolveProblem, which handles a
 * single problem without that question.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "dos/programs/applications.h"
#include "dos/programs/number_input.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

TEST(ProgramsNumberInput, RealsAreDecimalNumbersOnly) {
  struct Case {
    const char* text;
    bool valid;
    double value;
  };
  // A digit on one side of the point is enough, but a lone point, an exponent without digits,
  // hexadecimal, inf and nan are refused, as is 1e999, which is too large for a double.
  const Case cases[] = {
      {"7", true, 7},    {"-5", true, -5},  {"+2.5", true, 2.5}, {"1e3", true, 1000}, {"2.5E-1", true, 0.25},
      {".5", true, 0.5}, {"5.", true, 5},   {"", false, 0},      {"-", false, 0},     {".", false, 0},
      {"x", false, 0},   {"1e", false, 0},  {"inf", false, 0},   {"nan", false, 0},   {"0x10", false, 0},
      {"1 2", false, 0}, {"--3", false, 0}, {"1e999", false, 0}, {"3,5", false, 0},
  };
  for (const auto& c : cases) {
    const auto value = programs::ReadReal(c.text);
    EXPECT_EQ(value.has_value(), c.valid) << c.text;
    // An empty optional must not be dereferenced, and the 0 in the refused cases is only a filler.
    if (value && c.valid) {
      EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
  }
}

TEST(ProgramsNumberInput, GuessesAreWholeNumbersWithLeadingBlanks) {
  struct Case {
    const char* text;
    int value;
  };
  // Unreadable text gives 0, which a caller can't tell from a typed 0. Blanks are skipped in front
  // but not behind, and numbers beyond int stop at its limits instead of wrapping.
  const Case cases[] = {
      {"42", 42},
      {"  42", 42},
      {"-7", -7},
      {"+8", 8},
      {"42 ", 0},
      {"4x", 0},
      {"", 0},
      {"-", 0},
      {"1.5", 0},
      {"abc", 0},
      {"99999999999", std::numeric_limits<int>::max()},
      {"-99999999999", std::numeric_limits<int>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(programs::ReadWholeNumber(c.text), c.value) << c.text;
}

// One problem answered by RECHNER, then "n": the text written after the
// typed problem, rows joined.
std::string Solve(const std::string& problem) {
  ProgramsLab t;
  t.Type({problem, "n"});
  behaviour::Rechner(t.lab.dos().pc(), t.args, false);
  const auto& rows = t.Rows();
  const std::vector<std::string> tail = {"", "Again?  y/n", "n"};
  // Three rows at the front and three at the end are the least a full run writes. With fewer, the
  // iterator arithmetic below would leave the vector; the text returned matches no expected
  // answer.
  if (rows.size() < 3 + tail.size()) return "too few rows";
  EXPECT_EQ(rows[0], "the problem:");
  // Trailing blanks are missing from the recorded row. For an empty problem find_last_not_of gives
  // npos, and adding 1 wraps to 0, so the expected row is empty too.
  EXPECT_EQ(rows[1], problem.substr(0, problem.find_last_not_of(' ') + 1));
  EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()), tail) << problem;
  std::string answer;
  for (auto row = rows.begin() + 2; row != rows.end() - 3; ++row) answer += *row;
  return answer;
}

TEST(ProgramsCalculator, SolvesOrNamesTheFault) {
  struct Case {
    const char* problem;
    const char* answer;
  };
  // A minus can be sign or operator: 5--3 is 5 less -3, so 8. The product 0*-1 must not print as
  // -0.000, and 1e300*1e300 overflows a double and counts as bad input.
  const Case cases[] = {
      {"7/2", "--> 3.500"},
      {"-5+3", "--> -2.000"},
      {"5--3", "--> 8.000"},
      {"6*7", "--> 42.000"},
      {" 2 * 3 ", "--> 6.000"},
      {"1e3*2", "--> 2000.000"},
      {"0*-1", "--> 0.000"},
      {"1/0", "Division by 0"},
      {"1/-0.0", "Division by 0"},
      {"3+", "The input was not correct"},
      {"x+1", "The input was not correct"},
      {"12", "The input was not correct"},
      {"", "The input was not correct"},
      {"+", "The input was not correct"},
      {"1+2+3", "The input was not correct"},
      {"1e300*1e300", "The input was not correct"},
  };
  for (const auto& c : cases) EXPECT_EQ(Solve(c.problem), c.answer) << c.problem;
}

TEST(ProgramsCalculator, AHugeResultIsCutToOneText) {
  const std::string answer = Solve("1e200*1e100");
  // Written out, 1e300 has 301 digits and three decimals, 305 characters in all. Only 255 are
  // kept, after the four characters of the arrow.
  ASSERT_EQ(answer.size(), 4u + 255u);
  EXPECT_EQ(answer.substr(0, 6), "--> 10");
}

TEST(ProgramsCalculator, RechnerStopsOnlyOnALowerCaseN) {
  ProgramsLab t;
  t.Type({"1+1", "N", "2+2", "", "3+3", "y", "4+4", "n", "5+5"});
  behaviour::Rechner(t.lab.dos().pc(), t.args, false);
  std::vector<std::string> answers;
  for (const auto& row : t.Rows()) {
    if (row.rfind("--> ", 0) == 0) answers.push_back(row);
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"--> 2.000", "--> 4.000", "--> 6.000", "--> 8.000"}));
  EXPECT_EQ(t.Rows().back(), "n");
  EXPECT_TRUE(t.platform.KeyPressed()) << "the line after n stays for the DOS prompt";
}

TEST(ProgramsCalculator, APendingEventEndsTheRunAtTheFirstRead) {
  ProgramsLab t;
  // Set before the run, so the first read gives up although a complete problem is waiting.
  t.lab.flags.eventPending = true;
  t.Type({"1+1", "n"});
  behaviour::Rechner(t.lab.dos().pc(), t.args, false);
  for (const auto& row : t.Rows()) {
    EXPECT_NE(row, "Again?  y/n");
    EXPECT_EQ(row.find("-->"), std::string::npos);
  }
}

// One problem solved with a disturbing virus resident: the answer row.
std::string SolveDisturbed(const std::string& problem, std::uint64_t seed) {
  ProgramsLab t(seed);
  t.Type({problem});
  programs::SolveProblem(t.lab.dos().pc(), programs::Disturbance::Disturbed);
  // Heading, typed problem and answer make three rows. Any other count comes back as a text that
  // fails the caller's sscanf and names the number.
  return t.Rows().size() == 3 ? t.Rows()[2] : "rows: " + std::to_string(t.Rows().size());
}

// The result 100 may grow by a whole number from 0 to 99. More than ten different answers from 40
// seeds show that the addition really varies.
TEST(ProgramsCalculator, DisturbedItAddsUpToTheResultItself) {
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const std::string answer = SolveDisturbed("10*10", seed);
    double value = 0;
    ASSERT_EQ(std::sscanf(answer.c_str(), "--> %lf", &value), 1) << answer;
    EXPECT_GE(value, 100.0) << answer;
    EXPECT_LE(value, 199.0) << answer;
    EXPECT_EQ(value, static_cast<int>(value)) << answer;
    seen.insert(answer);
    // Nothing is added when the result rounds to 0.
    EXPECT_EQ(SolveDisturbed("0.4*1", seed), "--> 0.400");
  }
  EXPECT_GT(seen.size(), 10u);
}

}  // namespace
}  // namespace quorix::dos
