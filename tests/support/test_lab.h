#pragma once

#include <string>
#include <vector>

#include "lab/lab.h"
#include "platform/headless/headless_platform.h"

namespace quorix::testing {

// A fresh laboratory on the headless backend: the machine is built and
// filled, nothing is drawn or booted yet.
struct TestLab {
  explicit TestLab(std::vector<std::string> arguments = {}) : lab(platform, std::move(arguments)) {
    platform.AttachScreen(&lab.screen);
  }
  platform::HeadlessPlatform platform;
  Lab lab;
};

}  // namespace quorix::testing
