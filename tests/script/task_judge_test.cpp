// A task's checks read off a laboratory: each condition as the fresh
// machine has it, and again after the changes that turn it.
#include "app/script/task_judge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/task_condition.h"
#include "fsys/file_system.h"
#include "support/shell_test_lab.h"
#include "support/virus_lab.h"

namespace quorix::script {
namespace {

Condition Parsed(const std::string& text) {
  auto parsed = ParseCondition(text);
  EXPECT_TRUE(std::holds_alternative<Condition>(parsed)) << text;
  return std::holds_alternative<Condition>(parsed) ? std::get<Condition>(parsed) : Condition{};
}

struct Reading {
  std::string condition;
  bool fresh;    // on the machine as it starts
  bool changed;  // after floppy 3 went in and Stoned took it, SONG.COM and memory
};

TEST(TaskJudge, EachConditionIsReadOffTheLaboratory) {
  testing::ShellTestLab t;
  const TaskJudge judge(t.shell);
  const std::vector<Reading> readings = {
      {"clean C:", true, false},
      {"clean floppy 3", true, false},
      {"clean floppy 2", true, true},
      {"clean memory", true, false},
      {"infected A:\\SONG.COM", false, true},
      {"infected A:\\RECHNER.COM", false, false},
      {"protected floppy 1", true, true},
      {"unprotected floppy 3", true, false},
      {"inserted floppy 3", false, true},
      {"drive empty", true, false},
      {"chosen stoned", false, true},
      {"trace on", true, false},
      {"trace off", false, true},
      {"exists C:\\DOS\\FORMAT.COM", true, true},
      {"exists C:\\DOS", true, true},
      {"exists C:\\DOS\\NOPE.COM", false, false},
      {"exists A:\\SONG.COM", false, true},
      {"absent A:\\SONG.COM", true, false},
  };
  for (const Reading& r : readings) EXPECT_EQ(judge.Holds(Parsed(r.condition)), r.fresh) << r.condition;

  // Trace Mode goes off first: its boxes would wait for a user.
  t.lab.trace.SetTraceMode(false);
  fsys::FileSystem& fs = t.lab.fs();
  fsys::SimDisk& three = *fs.Floppy(3);
  fs.drives.InsertDisk('A', &three);
  const virus::VirusEntry* stoned = testing::ShippedVirus(t.lab, "Stoned");
  ASSERT_NE(stoned, nullptr);
  t.lab.catalogue().SetCurrentVirus(stoned);
  t.lab.virus().PlantVirus(*stoned, three, nullptr);
  t.lab.virus().GoResident();
  fs.hardDisk->InfectBoot();
  for (const auto& file : three.root->files) {
    if (fsys::FullName(file->name) == "SONG.COM") three.InfectFile(*file, 100);
  }
  three.ToggleWriteProtection();
  for (const Reading& r : readings) EXPECT_EQ(judge.Holds(Parsed(r.condition)), r.changed) << r.condition;

  const std::vector<Condition> checks = {Parsed("inserted floppy 3"), Parsed("clean floppy 3"),
                                         Parsed("clean memory")};
  EXPECT_EQ(judge.Judge(checks), (TaskProgress{{true, false, false}}));
  EXPECT_EQ(judge.Judge(checks).Met(), 1u);
  EXPECT_EQ(judge.Unmet(checks), "floppy 3 is not clean, a virus is in memory");
}

}  // namespace
}  // namespace quorix::script
