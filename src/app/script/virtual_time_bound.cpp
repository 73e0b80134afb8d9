/*
 * Adds up a run's time limit from a fixed margin and a share for each step.
 */
#include "app/script/virtual_time_bound.h"

namespace quorix::script {

std::int64_t VirtualTimeBound(const std::vector<ScriptStep>& steps) {
  std::int64_t bound = kBoundMarginMs;
  for (const ScriptStep& step : steps) {
    if (const auto* wait = std::get_if<WaitTime>(&step.action)) {
      bound += wait->milliseconds;
    } else if (const auto* key = std::get_if<PressKey>(&step.action)) {
      // A key pressed 5 times adds 300000 ms.
      bound += key->count * kBoundPerLineMs;
    } else {
      bound += kBoundPerLineMs;
    }
  }
  return bound;
}

}  // namespace quorix::script
