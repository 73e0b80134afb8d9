#include "fsys/program_files.h"

#include <gtest/gtest.h>

#include <string>

namespace quorix::fsys {
namespace {

// The three questions differ on purpose: a batch file starts but holds no
// machine code; an overlay holds code but is never started by its name.
TEST(ProgramFiles, EachQuestionHasItsOwnExtensions) {
  struct Case {
    const char* name;
    bool startable, executable, holdsCode;
  } const cases[] = {
      {"SONG.COM", true, true, true},       {"SPIEL.EXE", true, true, true},
      {"AUTOEXEC.BAT", true, false, false}, {"GAME.OVL", false, false, true},
      {"BOOT.BIN", false, false, true},     {"SONG.TXT", false, false, false},
      {"COM", false, false, false},         {"SONG.com", false, false, false},  // names are exact
  };
  for (const auto& c : cases) {
    const FileName83 name = ParseName(c.name);
    EXPECT_EQ(IsStartable(name), c.startable) << c.name;
    EXPECT_EQ(IsExecutable(name), c.executable) << c.name;
    EXPECT_EQ(HoldsProgramCode(name), c.holdsCode) << c.name;
  }
}

}  // namespace
}  // namespace quorix::fsys
