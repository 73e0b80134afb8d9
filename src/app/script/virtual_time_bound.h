#pragma once

#include <cstdint>
#include <vector>

#include "app/script/script_step.h"

namespace quorix::script {

// The virtual time a run may take before it counts as a runaway, when the
// command line sets none: a fixed margin for the boot and whatever the last
// line starts, a generous minute for each line (each key of a repeated
// @key), and every @wait's own time. So a long script is not cut short by a
// bound meant for runaways, and a program that never returns still meets it.
inline constexpr std::int64_t kBoundMarginMs = 48LL * 3600 * 1000;
inline constexpr std::int64_t kBoundPerLineMs = 60LL * 1000;

std::int64_t VirtualTimeBound(const std::vector<ScriptStep>& steps);

}  // namespace quorix::script
