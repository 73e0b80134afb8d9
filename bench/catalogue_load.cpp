// How fast the virus list loads: 100,000 generated entry lines, once in name
// order and once shuffled, each read and ordered as start-up does. Prints the
// times and the name comparisons of the ordering, and, for comparison, what
// the insertion rule itself costs. Then start-up itself, in a child process
// of its own (real time and peak memory): virlist.txt of 100,000 and of
// 1,000,000 shuffled lines read from a folder and loaded, beside its floor,
// the same child that only reads the file.
//
// usage: bench_catalogue_load
//        bench_catalogue_load --load|--read FOLDER   (the child: load, or only read, FOLDER/virlist.txt)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "run_child.h"
#include "virus/catalogue_order.h"
#include "virus/catalogue_reader.h"

namespace {

using quorix::virus::Catalogue;
using quorix::virus::CatalogueOrder;
using quorix::virus::CatalogueResult;
using quorix::virus::InsertionOrder;
using quorix::virus::LoadCatalogue;
using quorix::virus::NameOrdering;
using quorix::virus::ReadListEntries;

constexpr int kLines = 100'000;
constexpr int kRuleLines = 10'000;  // the rule itself is quadratic on a shuffled list
constexpr double kTargetShuffledSeconds = 0.2;
constexpr int kStartUpLines[] = {100'000, 1'000'000};
constexpr double kTargetMillionSeconds = 0.5;
constexpr double kTargetMillionMiB = 120;

// Names padded to 22 characters as the list writes them; every tenth name
// comes twice, so equal names have to keep their order.
std::vector<std::string> EntryLines(int count) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  char name[32];
  for (int i = 0; static_cast<int>(lines.size()) < count; ++i) {
    std::snprintf(name, sizeof name, "Virus %07d", i);
    std::string line = name;
    line.resize(22, ' ');
    line += "[V" + std::to_string(i % 100000) + "]  RODIZADA  . . x . x x . . . .  1813  O,P";
    lines.push_back(line);
    if (i % 10 == 0 && static_cast<int>(lines.size()) < count) lines.push_back(line);
  }
  return lines;
}

std::string ListText(const std::vector<std::string>& lines) {
  std::string text = "Generated list\n----\n";
  for (const auto& line : lines) text += line + "\n";
  return text;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Loads the list as start-up does; returns the seconds it took.
double TimeLoad(const std::string& text, std::size_t expectedSize) {
  const std::optional<std::string> contents = text;  // as the data files hand it over
  const auto start = std::chrono::steady_clock::now();
  const CatalogueResult result = LoadCatalogue(contents);
  const double seconds = Seconds(start);
  const auto* catalogue = std::get_if<Catalogue>(&result);
  if (catalogue == nullptr || catalogue->Size() != expectedSize) {
    std::fprintf(stderr, "the list did not load as expected\n");
    std::exit(1);
  }
  return seconds;
}

NameOrdering OrderOf(const std::string& text, NameOrdering (*order)(std::span<const std::string_view>)) {
  const auto entries = ReadListEntries(text);
  std::vector<std::string_view> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return order(names);
}

// The child: start-up's reading of the list from the current folder, with
// or without the loading.
// Its peak memory goes to FOLDER/peak_kb: the resource usage the parent gets
// would count the parent's own memory, which the child shared until it started.
int Child(const char* mode, const char* folder) {
  if (chdir(folder) != 0) return 2;
  quorix::platform::DirectoryDataFiles files;
  bool ok = false;
  if (std::strcmp(mode, "--read") == 0) {
    ok = files.Read(quorix::virus::kVirusListName).status == quorix::platform::DataFile::Status::Read;
  } else {
    const CatalogueResult result = LoadCatalogue(files);
    ok = std::get_if<Catalogue>(&result) != nullptr;
  }
  std::ifstream status("/proc/self/status");
  std::ofstream peak("peak_kb");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) peak << line.substr(6) << "\n";
  peak.close();
  // The catalogue's teardown at the end of the program is not part of loading it.
  std::_Exit(ok ? 0 : 1);
}

long PeakKbOf(const std::filesystem::path& folder) {
  std::ifstream in(folder / "peak_kb");
  long kb = 0;
  in >> kb;
  return kb;
}

struct StartUp {
  bench::ChildRun load, read;
};

StartUp MeasureStartUp(const char* self, int count) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorix_bench_list_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    std::vector<std::string> lines = EntryLines(count);
    std::shuffle(lines.begin(), lines.end(), std::mt19937(1989));
    std::ofstream out(folder / quorix::virus::kVirusListName, std::ios::binary);
    out << ListText(lines);
  }
  StartUp result;
  result.read = bench::RunChild({self, "--read", folder.string()}, ".");
  result.read.peakKb = PeakKbOf(folder);
  result.load = bench::RunChild({self, "--load", folder.string()}, ".");
  result.load.peakKb = PeakKbOf(folder);
  std::filesystem::remove_all(folder);
  return result;
}

double MiB(long kb) { return kb / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3) return Child(argv[1], argv[2]);
  const std::vector<std::string> sorted = EntryLines(kLines);
  std::vector<std::string> shuffled = sorted;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1989));
  const std::string sortedText = ListText(sorted);
  const std::string shuffledText = ListText(shuffled);

  const double sortedSeconds = TimeLoad(sortedText, kLines + 1);
  const NameOrdering sortedOrder = OrderOf(sortedText, CatalogueOrder);
  const NameOrdering sortedRule = OrderOf(sortedText, InsertionOrder);
  std::printf("%d lines in name order: %.3f s; %llu name comparisons (%.2f a line, target about 1)\n", kLines,
              sortedSeconds, static_cast<unsigned long long>(sortedOrder.comparisons),
              static_cast<double>(sortedOrder.comparisons) / kLines);
  std::printf("  the insertion rule itself: %llu comparisons (%.2f a line)\n",
              static_cast<unsigned long long>(sortedRule.comparisons),
              static_cast<double>(sortedRule.comparisons) / kLines);

  const double shuffledSeconds = TimeLoad(shuffledText, kLines + 1);
  const NameOrdering shuffledOrder = OrderOf(shuffledText, CatalogueOrder);
  std::printf("%d lines shuffled: %.3f s (target under %.1f s); %llu name comparisons\n", kLines,
              shuffledSeconds, kTargetShuffledSeconds,
              static_cast<unsigned long long>(shuffledOrder.comparisons));

  std::vector<std::string> fewShuffled = EntryLines(kRuleLines);
  std::shuffle(fewShuffled.begin(), fewShuffled.end(), std::mt19937(1989));
  const std::string fewText = ListText(fewShuffled);
  const auto start = std::chrono::steady_clock::now();
  const NameOrdering fewRule = OrderOf(fewText, InsertionOrder);
  const double ruleSeconds = Seconds(start);
  const NameOrdering fewOrder = OrderOf(fewText, CatalogueOrder);
  std::printf("  the insertion rule itself on %d shuffled lines: %.3f s, %llu comparisons (%s)\n", kRuleLines,
              ruleSeconds, static_cast<unsigned long long>(fewRule.comparisons),
              fewRule.order == fewOrder.order ? "same order" : "ORDERS DIFFER");

  std::vector<std::string> million = EntryLines(kStartUpLines[1]);
  {
    const std::string millionText = ListText(million);
    const NameOrdering millionRule = OrderOf(millionText, InsertionOrder);
    const NameOrdering millionOrder = OrderOf(millionText, CatalogueOrder);
    std::printf("  the insertion rule itself on %d lines in name order: %s\n", kStartUpLines[1],
                millionRule.order == millionOrder.order ? "same order" : "ORDERS DIFFER");
    if (millionRule.order != millionOrder.order) return 1;
  }
  million.clear();
  million.shrink_to_fit();

  std::printf(
      "start-up with a shuffled virlist.txt, each in a child process (floor: the child only reads the "
      "file)\n");
  bool startUpMet = true;
  for (const int count : kStartUpLines) {
    const StartUp run = MeasureStartUp(argv[0], count);
    if (!run.load.cleanExit || !run.read.cleanExit) {
      std::printf("  %d lines: the child failed\n", count);
      return 1;
    }
    std::printf("  %7d lines: %.3f s, peak %.1f MiB (%.0f bytes a line); floor %.3f s, %.1f MiB\n", count,
                run.load.seconds, MiB(run.load.peakKb), run.load.peakKb * 1024.0 / count, run.read.seconds,
                MiB(run.read.peakKb));
    if (count == kStartUpLines[1]) {
      const bool met = run.load.seconds <= kTargetMillionSeconds && MiB(run.load.peakKb) <= kTargetMillionMiB;
      std::printf("  target for %d lines: at most %.1f s and %.0f MiB  %s\n", count, kTargetMillionSeconds,
                  kTargetMillionMiB, met ? "met" : "MISSED");
      startUpMet = met;
    }
  }

  const bool ok = shuffledSeconds < kTargetShuffledSeconds && fewRule.order == fewOrder.order && startUpMet;
  return ok ? 0 : 1;
}
