// Which routine a program file runs: the DOS's own, the tools', or "not a
// program" for a behaviour nobody set.
#include <gtest/gtest.h>

#include "dos/behaviours.h"
#include "interpreter_test_lab.h"

namespace quorix::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(BehaviourTable, ABehaviourWithoutARoutineRunsAsNotAProgram) {
  DosLab t;
  const auto unset = static_cast<fsys::ProgramBehaviour>(250);
  const fsys::FileName83 name = fsys::ParseName("ODD.COM");
  auto file = std::make_shared<fsys::SimFile>(name, 100, fsys::SimDateTime{}, 0, unset);
  ASSERT_TRUE(t.fs().AddFile(file, *t.hardDisk().root));
  EXPECT_EQ(t.Type("ODD"), (Rows{"Bad command or file name"}));
}

TEST(BehaviourTable, PresetProgramsRunTheirOwnRoutines) {
  DosLab t;
  EXPECT_EQ(t.Type("\\USER\\C1000"), (Rows{"(this program is not simulated)"}));
  EXPECT_EQ(t.Type("CONFIG.SYS"), (Rows{"Bad command or file name"}));
  // A tool's program starts the tool, which names itself first.
  EXPECT_EQ(t.Type("\\ANTIVIR\\VIVIRIR /X"),
            (Rows{"VIVIRIR  resident virus stopper", "Invalid parameter", ""}));
}

}  // namespace
}  // namespace quorix::testing
