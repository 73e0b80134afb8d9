#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorix::fuzz {

// Stops the run with the reason; libFuzzer keeps the input that did it.
[[noreturn]] inline void Fail(std::string_view what, std::string_view after) {
  std::fprintf(stderr, "broken: %.*s after \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(after.size()), after.data());
  std::abort();
}

}  // namespace quorix::fuzz
