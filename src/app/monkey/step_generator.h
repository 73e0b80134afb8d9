#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "app/monkey/places.h"

namespace quorix::monkey {

// A small generator whose numbers are the same on every platform and library
// (splitmix64), so that a seed names one run everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  int Below(int bound);            // 0 to bound - 1
  int Between(int low, int high);  // low to high, both included
  bool Chance(int percent);
  template <class List>
  const auto& Pick(const List& list) {
    return list[static_cast<std::size_t>(Below(static_cast<int>(std::size(list))))];
  }

 private:
  std::uint64_t state_;
};

// Chooses the monkey's steps, each one line of the scripted runner's language
// (a typed command, @key, @type, @click, @drag, @wait), so that the list of a
// run is a script that quorix-script replays. Besides single random steps it
// follows short plans that make something happen: a virus chosen in the menu
// and dropped on a floppy, a floppy put into the drive, a program or a tool
// started and answered, a boot, the Help and Info windows paged.
class StepGenerator {
 public:
  explicit StepGenerator(std::uint64_t seed) : rng_(seed) {}

  // The next step, aimed at where things are now.
  std::string Next(const Places& places);

 private:
  using Maker = std::function<std::string(const Places&)>;

  std::string Single(const Places& places);
  void StartPlan(const Places& places);
  void Then(std::string line);
  void Then(Maker maker);
  void ThenAnswers(int most);  // a few keys a question or a list may want
  void ThenWindowClicks(bool help);

  std::string Command();
  std::string Key();
  std::string ClickIn(const Places::Box& box, std::string_view button = "left");
  std::string ClickAt(int x, int y, std::string_view button = "left");
  std::string Drag(int x1, int y1, int x2, int y2);
  std::string RandomClick();
  std::string WindowClick(const Places::Window& window);
  std::string ListPick(const Places& places);

  Rng rng_;
  std::deque<Maker> plan_;
};

}  // namespace quorix::monkey
