#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "app/script/runner_options.h"
#include "app/script/script_step.h"

namespace quorix {
class Lab;
}

namespace quorix::script {

// Exit codes of quorix-script besides the program's own (0).
inline constexpr int kExitScriptFault = 2;  // a malformed script or command line
inline constexpr int kExitRunaway = 3;      // the run went past its bounds
inline constexpr int kExitFailure = 1;      // anything else that stopped the run

// The whole program on the headless backend in the current directory, fed
// by the script text; what the user would see goes to out, faults to err.
// `atEnd` sees the laboratory as the program left it when it ended.
int RunScript(const RunnerOptions& options, std::string_view scriptText, std::ostream& out, std::ostream& err,
              const std::function<void(Lab&)>& atEnd = {});
// The same with the script parsed already.
int RunSteps(const RunnerOptions& options, std::vector<ScriptStep> steps, std::ostream& out,
             std::ostream& err, const std::function<void(Lab&)>& atEnd = {});

}  // namespace quorix::script
