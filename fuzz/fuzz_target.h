#pragma once

#include <cstddef>
#include <cstdint>

// What libFuzzer calls with each input; every target defines it once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
