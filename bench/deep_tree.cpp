// A tree as deep as a session can dig it: N times MD and CD one level down
// (2N command lines, each prompt and DIR heading naming the whole path),
// through quorix-script at two depths. Twice the depth is twice the lines
// too: with each line's cost linear in the depth the whole grows four times,
// with a quadratic one eight times.
//
// usage: bench_deep_tree [PATH-TO-quorix-script]   (default: the one built beside it)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_child.h"

namespace {

constexpr int kDepths[] = {4'000, 8'000};
constexpr double kTargetSeconds = 0.3;  // at 4,000 levels
constexpr double kDeepTargetSeconds =
    0.083;  // at 8,000 levels: a third of 0.25 s, when each prompt walked the disks
constexpr double kLinearGrowth = 4.5;  // from 4,000 to 8,000 levels, with room for noise

bench::ChildRun Dig(const std::string& runner, int depth) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("quorix_bench_tree_" + std::to_string(getpid()) + ".qs");
  {
    std::ofstream out(script);
    for (int level = 0; level < depth; ++level) out << "MD D\nCD D\n";
  }
  const bench::ChildRun run = bench::RunChild({runner, script.string()}, QUORIX_DATA_DIR);
  std::filesystem::remove(script);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string runner = argc > 1 ? argv[1] : QUORIX_SCRIPT_BINARY;
  std::printf("deep_tree: MD and CD one level down, again and again, through %s\n", runner.c_str());
  double seconds[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const bench::ChildRun run = Dig(runner, kDepths[i]);
    if (!run.started || !run.cleanExit) {
      std::printf("  %d levels: quorix-script did not end cleanly; the figures are not valid\n", kDepths[i]);
      return 1;
    }
    seconds[i] = run.seconds;
    std::printf("  %5d levels (%5d lines)  %.3f s, peak memory %.1f MB\n", kDepths[i], 2 * kDepths[i],
                run.seconds, run.peakKb / 1024.0);
  }
  const double growth = seconds[1] / seconds[0];
  std::printf("  at %d levels: target at most %.2f s  %s\n", kDepths[0], kTargetSeconds,
              seconds[0] <= kTargetSeconds ? "met" : "MISSED");
  std::printf("  at %d levels: target at most %.3f s  %s\n", kDepths[1], kDeepTargetSeconds,
              seconds[1] <= kDeepTargetSeconds ? "met" : "MISSED");
  std::printf(
      "  twice the depth costs x%.2f (each line linear in the depth: x4, quadratic: x8; target at most "
      "x%.1f)  %s\n",
      growth, kLinearGrowth, growth <= kLinearGrowth ? "met" : "MISSED");
  return 0;
}
