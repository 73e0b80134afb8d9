#include "dos/programs/applications.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dos/pc.h"
#include "dos/programs/exact_decimal.h"
#include "dos/programs/number_input.h"
#include "dos/programs/program_support.h"
#include "gui/text_window.h"

namespace quorix::dos::programs {
namespace {

struct Problem {
  std::string_view first;
  char op = 0;
  std::string_view second;
};

// The operator is searched from the second character on, so that a leading
// sign belongs to the first operand.
std::optional<Problem> SplitProblem(std::string_view line) {
  if (line.size() < 2) return std::nullopt;
  const std::size_t at = line.find_first_of("+-*/", 1);
  if (at == std::string_view::npos) return std::nullopt;
  return Problem{line.substr(0, at), line[at], line.substr(at + 1)};
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

double Compute(double first, char op, double second) {
  switch (op) {
    case '+':
      return first + second;
    case '-':
      return first - second;
    case '*':
      return first * second;
    default:
      return first / second;
  }
}

// A disturbing virus adds up to the result itself, counted in 16 bits.
double Disturb(Pc& pc, double result) {
  double n = std::fmod(std::round(result), 65536.0);
  if (n < 0) n += 65536.0;
  if (n == 0) return result;
  return result + pc.platform.Random(static_cast<std::uint32_t>(n));
}

// At least 5 characters with 3 decimals, right-aligned; cut to a text's length.
std::string FormatResult(double result) {
  if (result == 0) result = 0;  // no "-0.000"
  std::string text = FixedThreeDecimals(result);
  if (text.size() > gui::TextWindow::kMaxLineLength) text.resize(gui::TextWindow::kMaxLineLength);
  return text;
}

}  // namespace

void SolveProblem(Pc& pc, Disturbance disturbance) {
  auto& console = pc.console;
  console.WriteLine("the problem: ");
  const std::string line = ReadAnswer(pc);
  if (pc.flags.Interrupted()) return;

  const auto problem = SplitProblem(line);
  std::optional<double> first;
  std::optional<double> second;
  if (problem) {
    first = ReadReal(TrimSpaces(problem->first));
    second = ReadReal(TrimSpaces(problem->second));
  }
  if (!first || !second) {
    console.WriteLine("The input was not correct");
    return;
  }
  if (problem->op == '/' && *second == 0) {
    console.WriteLine("Division by 0");
    return;
  }
  double result = Compute(*first, problem->op, *second);
  // A result beyond the range of a real is no answer either.
  if (!std::isfinite(result)) {
    console.WriteLine("The input was not correct");
    return;
  }
  if (disturbance == Disturbance::Disturbed) result = Disturb(pc, result);
  console.WriteText("--> ");
  console.WriteLine(FormatResult(result));
}

}  // namespace quorix::dos::programs
