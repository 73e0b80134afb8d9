// A task in a scripted run: its worked solution runs, and at its @done every
// check must hold, or the run stops there naming what is not done.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script/run_script.h"

namespace quorix::script {
namespace {

struct TaskRun {
  explicit TaskRun(const std::string& script) {
    RunnerOptions options;
    options.fromPrompt = true;
    options.script = "lessons/floppy.qs";
    code = RunScript(options, script, out, err);
  }
  int code = -1;
  std::ostringstream out, err;
};

constexpr const char* kTask =
    "@task Floppy 3 in, and clean\n@check inserted floppy 3\n@check clean floppy 3\n"
    "@check clean memory\n@insert 3\n";

TEST(TaskRun, TheWorkedSolutionRunsAndItsChecksHoldAtDone) {
  const TaskRun run(std::string(kTask) + "dir a:\n@done\n@say on\n");
  EXPECT_EQ(run.code, 0) << run.err.str();
  const std::string out = run.out.str();
  EXPECT_TRUE(out.starts_with("[task] Floppy 3 in, and clean\n")) << out;
  const std::size_t listed = out.find("Directory of A:\\");
  ASSERT_NE(listed, std::string::npos) << out;
  EXPECT_NE(out.find("[done] Floppy 3 in, and clean\n[say] on\n", listed), std::string::npos) << out;
}

TEST(TaskRun, ASolutionThatFallsShortStopsTheRunAtDone) {
  const TaskRun run(std::string(kTask) +
                    "@menu Virus Examples\n@pick Stoned\n@plant 3\n@key Enter\n@done\n@say never\n");
  EXPECT_EQ(run.code, kExitFailure);
  EXPECT_EQ(run.err.str(), "lessons/floppy.qs:10: the task is not done: floppy 3 is not clean\n");
  EXPECT_EQ(run.out.str().find("[done]"), std::string::npos) << run.out.str();
  EXPECT_EQ(run.out.str().find("[say] never"), std::string::npos) << run.out.str();
}

}  // namespace
}  // namespace quorix::script
