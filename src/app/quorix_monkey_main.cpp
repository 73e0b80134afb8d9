// quorix-monkey: the whole program headless under random keys, clicks and
// drags from a seed, with the laboratory's invariants checked after every step.
#include <charconv>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "app/monkey/monkey_run.h"

namespace {

constexpr const char* kUsage =
    "usage: quorix-monkey [--seed N] [--steps N] [--script FILE]\n"
    "  runs in the folder of the data files; on a broken invariant prints the seed, the step\n"
    "  and the step list (and writes it to FILE as a script for quorix-script) and exits with 1";

bool Number(std::string_view text, std::uint64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

int Run(int argc, char** argv) {
  quorix::monkey::MonkeyOptions options;
  options.seed = 1;
  options.steps = 100000;
  std::string scriptFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue && Number(argv[i + 1], options.seed)) {
      ++i;
    } else if (arg == "--steps" && hasValue && Number(argv[i + 1], options.steps)) {
      ++i;
    } else if (arg == "--script" && hasValue) {
      scriptFile = argv[++i];
    } else {
      std::cerr << kUsage << '\n';
      return 2;
    }
  }
  std::cout << "quorix-monkey: seed " << options.seed << ", " << options.steps << " steps" << std::endl;
  options.progress = &std::cerr;
  const quorix::monkey::MonkeyReport report = quorix::monkey::RunMonkey(options);
  quorix::monkey::PrintFigures(std::cout, report);
  if (report.Passed()) return 0;
  if (!scriptFile.empty()) {
    std::ofstream(scriptFile) << quorix::monkey::ReplayScript(report);
    std::cout << "the steps are in " << scriptFile << '\n';
  }
  quorix::monkey::PrintFailure(std::cout, report);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // What nothing inside caught is reported, not left to abort the process.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "quorix-monkey: the run stopped: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "quorix-monkey: the run stopped\n";
  }
  return 1;
}
