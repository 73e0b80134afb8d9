// How fast the headless program works through a long session: 10,000 command
// lines of file work through quorix-script, timed as a whole, with the peak
// memory of the child.
//
// usage: bench_script_speed [PATH-TO-quorix-script]   (default: the one built beside it)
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

extern char** environ;

namespace {

constexpr int kLines = 10'000;
constexpr double kTargetSeconds = 1.0;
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
  std::vector<char*> args{const_cast<char*>(runner.c_str()), const_cast<char*>(script.c_str()), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, runner.c_str(), &actions, nullptr, args.data(), environ);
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

  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const long peakKb = usage.ru_maxrss;

  std::printf("script_speed: %d command lines through %s\n", kLines, runner.c_str());
  std::printf("  real time   %.3f s    (target: well under %.0f s)  %s\n", seconds, kTargetSeconds,
              seconds < kTargetSeconds ? "met" : "MISSED");
  std::printf("  peak memory %.1f MB   (target: under %ld MB)  %s\n", peakKb / 1024.0, kTargetPeakKb / 1024,
              peakKb < kTargetPeakKb ? "met" : "MISSED");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("  quorix-script did not end cleanly (status %d): the figures are not valid\n", status);
    return 1;
  }
  return 0;
}
