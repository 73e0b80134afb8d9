#pragma once

#include <cstdint>
#include <random>

namespace quorix::platform {

// The uniform generator both backends share, so that a seed gives the same
// run in the window and in a script.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  std::uint32_t Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
  }
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace quorix::platform
