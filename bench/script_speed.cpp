// How fast the headless program works through a long session: 10,000 command
// lines of file work through quorix-script, timed as a whole, with the peak
// memory of the child; beside its floor, the same runner with one line (VER):
// the start-up and the boot, which every session pays once.
//
// usage: bench_script_speed [PATH-TO-quorix-script]   (default: the one built beside it)
//        bench_script_speed RUNNER ARG...             (a runner with arguments, the script last:
//        bench_script_speed node --no-experimental-fetch build/web/src/quorix-script.js)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_child.h"

namespace {

constexpr int kLines = 10'000;
constexpr double kTargetSeconds = 0.05;
constexpr long kTargetPeakKb = 20 * 1024;

// One round of eight lines that leaves the disk as it found it, so the
// session does not fill the disk or the directory.
void WriteRound(std::ofstream& out, int round) {
  const std::string dir = "B" + std::to_string(round % 1000);
  out << "MD \\" << dir << "\n"
      << "CD \\" << dir << "\n"
      << "COPY C:\\COMMAND.COM X.COM\n"
      << "DIR\n"
      << "DEL X.COM\n"
      << "CD \\\n"
      << "RD \\" << dir << "\n"
      << "VER\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string runner = argc > 1 ? argv[1] : QUORIX_SCRIPT_BINARY;
  // A runner with arguments (node and the web build) has no memory target:
  // node alone takes more than the whole laboratory.
  const bool native = argc <= 2;
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("quorix_bench_" + std::to_string(getpid()) + ".qs");
  {
    std::ofstream out(script);
    for (int round = 0; round < kLines / 8; ++round) WriteRound(out, round);
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", script.c_str());
      return 1;
    }
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, QUORIX_DATA_DIR);
  std::vector<char*> args{const_cast<char*>(runner.c_str())};
  for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(const_cast<char*>(script.c_str()));
  args.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, runner.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", runner.c_str());
    std::filesystem::remove(script);
    return 1;
  }
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::remove(script);

  // The floor: one line through the same runner.
  {
    std::ofstream out(script);
    out << "VER\n";
  }
  std::vector<std::string> floorArgs{runner};
  for (int i = 2; i < argc; ++i) floorArgs.push_back(argv[i]);
  floorArgs.push_back(script.string());
  const bench::ChildRun floorRun = bench::RunChild(floorArgs, QUORIX_DATA_DIR);
  const double floorSeconds = floorRun.cleanExit ? floorRun.seconds : -1;
  std::filesystem::remove(script);

  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const long peakKb = usage.ru_maxrss;

  std::string command = runner;
  for (int i = 2; i < argc; ++i) command += std::string(" ") + argv[i];
  std::printf("script_speed: %d command lines through %s\n", kLines, command.c_str());
  if (native) {
    std::printf("  real time   %.3f s    (target: under %.2f s)  %s;  floor, one line: %.3f s\n", seconds,
                kTargetSeconds, seconds < kTargetSeconds ? "met" : "MISSED", floorSeconds);
    std::printf("  peak memory %.1f MB   (target: under %ld MB)  %s\n", peakKb / 1024.0, kTargetPeakKb / 1024,
                peakKb < kTargetPeakKb ? "met" : "MISSED");
  } else {
    std::printf("  real time   %.3f s    (the native target of %.2f s does not apply)\n", seconds,
                kTargetSeconds);
    std::printf("  peak memory %.1f MB\n", peakKb / 1024.0);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("  quorix-script did not end cleanly (status %d): the figures are not valid\n", status);
    return 1;
  }
  return 0;
}
