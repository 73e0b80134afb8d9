#pragma once

#include "base/notifications.h"
#include "base/run_flags.h"
#include "fsys/file_system.h"
#include "gui/console_window.h"
#include "gui/toolkit.h"
#include "machine/machine.h"
#include "platform/platform.h"

namespace quorix::virus {
class Moments;
}
namespace quorix::tools {
class Tools;
}

namespace quorix::dos {

class BehaviourTable;

// What the simulated DOS works with: the machine below it, the virus engine
// it tells of every moment a virus could act, the tools it starts, and the
// routines behind the program files.
struct Pc : Machine {
  virus::Moments& virus;
  tools::Tools& tools;
  const BehaviourTable& behaviours;
};

}  // namespace quorix::dos
