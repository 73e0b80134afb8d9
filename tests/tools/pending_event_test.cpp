// A menu command (Quit, Off, a boot) that comes while a tool asks its
// question: the answer counts as No and nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_test_lab.h"

namespace quorix::tools::testing {
namespace {

struct PendingCase {
  const char* what;
  std::vector<std::string> setUp;
  const char* line;
};

TEST(PendingEvent, AQuestionInterruptedByAMenuCommandIsRefused) {
  const std::vector<PendingCase> cases = {
      {"the watch guard's question", {"RUVOVARA"}, "DEL \\USER\\C1000.COM"},
      {"the checker's question before removing", {"ZIRERAZU C: /A"}, "ZIRERAZU C: /R"},
      {"the checker's question before overwriting", {"ZIRERAZU \\USER /A"}, "ZIRERAZU \\USER /A"},
      {"the cleaner's question for a read-only program", {"ATTRIB +R \\SONG.COM"}, "RODIZADA \\SONG.COM /D"},
  };
  for (const auto& c : cases) {
    ToolLab t;
    for (const auto& line : c.setUp) t.Type(line);
    if (std::string(c.line).starts_with("RODIZADA")) t.PlantComVirus();
    const std::string before = t.Disks();
    // The menu command comes while the question waits; the "Y" typed after
    // it is no answer any more.
    t.platform.SetInputSource([&t] {
      t.lab.flags.eventPending = true;
      t.platform.PushText("Y");
      t.platform.PushKey(13);
      return false;
    });
    t.Type(c.line);
    EXPECT_EQ(t.Disks(), before) << c.what;
    t.lab.flags.eventPending = false;
  }
}

}  // namespace
}  // namespace quorix::tools::testing
