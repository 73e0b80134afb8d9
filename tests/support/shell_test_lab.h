#pragma once

#include <string>
#include <vector>

#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "shell/desktop.h"
#include "shell/shell.h"

namespace quorix::testing {

// A fresh laboratory on the headless backend with its shell: the machine is
// built and filled, nothing is drawn or booted yet.
struct ShellTestLab {
  explicit ShellTestLab(std::vector<std::string> arguments = {}) : lab(platform, std::move(arguments)) {
    platform.AttachScreen(&lab.screen);
  }
  // The listener hears the notifications in the desktop's place, so that no
  // light clicks take time.
  void ListenInsteadOfDesktop(Notifications& listener) {
    lab.notify().RemoveListener(shell.desktop());
    lab.notify().AddListener(listener);
  }

  platform::HeadlessPlatform platform;
  Lab lab;
  shell::Shell shell{lab};
};

}  // namespace quorix::testing
