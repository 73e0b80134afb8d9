// How fast the virus list loads: 100,000 generated entry lines, once in name
// order and once shuffled, each read and ordered as start-up does. Prints the
// times and the name comparisons of the ordering, and, for comparison, what
// the insertion rule itself costs.
//
// usage: bench_catalogue_load
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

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

// Names padded to 22 characters as the list writes them; every tenth name
// comes twice, so equal names have to keep their order.
std::vector<std::string> EntryLines(int count) {
  std::vector<std::string> lines;
  lines.reserve(count);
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

}  // namespace

int main() {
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

  const bool ok = shuffledSeconds < kTargetShuffledSeconds && fewRule.order == fewOrder.order;
  return ok ? 0 : 1;
}
