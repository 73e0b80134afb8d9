#pragma once

#include <string>
#include <vector>

#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "support/close_ends_work.h"

namespace quorix::testing {

// A fresh laboratory on the headless backend, without the shell: the machine
// is built and filled, nothing is drawn or booted yet, and no desktop hears
// the notifications (no drive light clicks or takes time); the end of the
// scripted input ends the running work.
struct TestLab {
  explicit TestLab(std::vector<std::string> arguments = {}) : lab(platform, std::move(arguments)) {
    platform.AttachScreen(&lab.screen);
    lab.console().ConnectRouter(&router);
  }
  ~TestLab() { lab.console().ConnectRouter(nullptr); }
  TestLab(const TestLab&) = delete;
  TestLab& operator=(const TestLab&) = delete;
  void Listen(Notifications& listener) { lab.notify().AddListener(listener); }

  platform::HeadlessPlatform platform;
  Lab lab;
  CloseEndsWork router{lab.flags};
};

}  // namespace quorix::testing
