#include "app/script/run_script.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace quorix::script {
namespace {

// The whole program in this process, in the data directory the tests run in.
struct ScriptedRun {
  explicit ScriptedRun(const std::string& script, RunnerOptions options = {}) {
    code = RunScript(options, script, out, err);
  }
  bool Printed(const std::string& text) const { return out.str().find(text) != std::string::npos; }
  int code = -1;
  std::ostringstream out;
  std::ostringstream err;
};

TEST(RunScript, TheProgramRunsUntilTheScriptIsUsedUpAndQuits) {
  const ScriptedRun run("@type di\n@key r\n@key Enter\n@screen\n");
  EXPECT_EQ(run.code, 0) << run.err.str();
  EXPECT_TRUE(run.Printed("\nC:\\> dir\n")) << run.out.str();
  EXPECT_TRUE(run.Printed("--- screen\n")) << run.out.str();
  EXPECT_TRUE(run.Printed("\n---\n")) << run.out.str();
  EXPECT_EQ(run.err.str(), "");
}

TEST(RunScript, TonesArePrintedOnlyWhenAskedFor) {
  RunnerOptions withTones;
  withTones.tones = true;
  const ScriptedRun loud("song\n", withTones);
  EXPECT_EQ(loud.code, 0) << loud.err.str();
  EXPECT_TRUE(loud.Printed("\n[tone] 250 Hz 500 ms\n")) << loud.out.str();
  const ScriptedRun quiet("song\n");
  EXPECT_FALSE(quiet.Printed("[tone]"));
}

TEST(RunScript, WithoutFromPromptTheBootIsPrinted) {
  const ScriptedRun run("ver\n");
  EXPECT_EQ(run.code, 0) << run.err.str();
  EXPECT_TRUE(run.out.str().starts_with("    Memory size :   20\n")) << run.out.str();
  EXPECT_TRUE(run.Printed("\n  Booting ...\n")) << run.out.str();
}

// With --from-prompt the output begins when the script gets its first turn,
// at the first prompt, whatever the script's first line does there.
TEST(RunScript, FromPromptStartsAtTheFirstPrompt) {
  struct Case {
    const char* script;
    bool tones;
    std::string begins;  // the output starts with this
    std::string absent;  // and nowhere has this
  };
  const Case cases[] = {
      {"ver\n", false, "C:\\> ver\nrestricted simulation of DOS 3.2\n", "Memory size"},
      // The drive light's tones of the boot stay out, those of the command do not.
      {"song\n", true, "C:\\> song\n[tone] ", "Booting"},
      // A first line that acts at once still shows: the screen keeps the boot.
      {"@screen\nver\n", false, "--- screen\n\n  Booting ...\n", "Memory size"},
      {"@# a comment only\n", false, "", "Memory size"},
      {"@wait 500\n@type cls\n@key Enter\n", false, "C:\\> cls\n", "Booting"},
  };
  for (const Case& c : cases) {
    RunnerOptions options;
    options.fromPrompt = true;
    options.tones = c.tones;
    const ScriptedRun run(c.script, options);
    EXPECT_EQ(run.code, 0) << c.script << run.err.str();
    EXPECT_TRUE(run.out.str().starts_with(c.begins)) << c.script << "\n" << run.out.str();
    EXPECT_FALSE(run.Printed(c.absent)) << c.script << "\n" << run.out.str();
  }
}

// A caption and a question print where they stand; the question takes its
// marked choice, and a pause passes without a trace.
TEST(RunScript, CaptionsAndQuestionsPrintAndTheMarkedChoiceIsTaken) {
  RunnerOptions options;
  options.fromPrompt = true;
  const ScriptedRun run(
      "@say The prompt waits.|Type a command.\n@pause 2000\nver\n@ask Which DOS? | 3.3 | 3.2* | 6.0\n",
      options);
  EXPECT_EQ(run.code, 0) << run.err.str();
  EXPECT_EQ(run.out.str(),
            "[say] The prompt waits.|Type a command.\nC:\\> ver\nrestricted simulation of DOS 3.2\n"
            "[ask] Which DOS? -> 3.2\n");
}

// A run that quits with steps left did not do what the script says.
TEST(RunScript, AStepAfterTheProgramHasEndedIsOutOfSync) {
  struct Case {
    const char* after;  // the line after the Quit, or none
    int code;
  };
  const Case cases[] = {
      {"@pick Nope\n", kExitFailure},             // a named step, never worked out
      {"@screen\n", kExitFailure},                // a step that waits for the user
      {"ver\n", kExitFailure},                    // typed, but never read
      {"@click 10 10\n", kExitFailure}, {"", 0},  // Quit as the last step is the script's own end
  };
  RunnerOptions options;
  options.fromPrompt = true;
  for (const Case& c : cases) {
    const ScriptedRun run(std::string("ver\n@menu QUORIX Quit\n") + c.after, options);
    EXPECT_EQ(run.code, c.code) << c.after << run.err.str();
    EXPECT_EQ(run.err.str(), c.code == 0 ? "" : "<stdin>:3: the program has ended\n") << c.after;
    EXPECT_TRUE(run.Printed("C:\\> ver\n")) << "what ran before is printed: " << run.out.str();
  }
}

TEST(RunScript, FromPromptPrintsNothingForAnEmptyScript) {
  RunnerOptions options;
  options.fromPrompt = true;
  const ScriptedRun run("", options);
  EXPECT_EQ(run.code, 0) << run.err.str();
  EXPECT_EQ(run.out.str(), "");
}

TEST(RunScript, AMalformedScriptRunsNothingAndNamesEachLineAsACompilerDoes) {
  RunnerOptions options;
  options.script = "lessons/mine.qs";
  const ScriptedRun run("dir\n@wait soon\n@title Mine\n@title Mine again\n", options);
  EXPECT_EQ(run.code, kExitScriptFault);
  EXPECT_EQ(run.out.str(), "");
  EXPECT_EQ(run.err.str(),
            "lessons/mine.qs:2: @wait needs a number of milliseconds from 0 to 86400000\n"
            "lessons/mine.qs:4: a second @title: a lesson has one name\n");
}

// Which program the resident Cascade infects at the next command is drawn:
// --seed changes it, unless the script has its own @seed.
TEST(RunScript, AScriptsOwnSeedWinsOverTheCommandLines) {
  const std::string story =
      "@menu Virus Examples\n@pick Cascade\n@plant 3\n@pick SONG.COM\n@insert 3\na:song\n@close all\n"
      "dir c:\\\n@close all\n";
  std::set<std::string> unseeded, seeded;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    RunnerOptions options;
    options.seed = seed;
    const ScriptedRun plain(story, options);
    const ScriptedRun own("@seed 5\n" + story, options);
    EXPECT_EQ(own.code, 0) << own.err.str();
    unseeded.insert(plain.out.str());
    seeded.insert(own.out.str());
  }
  EXPECT_GT(unseeded.size(), 1u) << "the story must depend on the draws for this test to tell";
  EXPECT_EQ(seeded.size(), 1u);
}

// Two days and an hour of waiting go past the fixed margin; the bound grows
// with them.
TEST(RunScript, TheVirtualTimeBoundGrowsWithTheScript) {
  const ScriptedRun run("@wait 86400000\n@wait 86400000\n@wait 3600000\nver\n");
  EXPECT_EQ(run.code, 0) << run.err.str();
  EXPECT_TRUE(run.Printed("C:\\> ver\n")) << run.out.str();
}

TEST(RunScript, ARunawayStopsWithItsMessage) {
  RunnerOptions options;
  options.maxVirtualMs = 20'000;
  const ScriptedRun run("@wait 30000\n", options);
  EXPECT_EQ(run.code, kExitRunaway);
  EXPECT_NE(run.err.str().find("runaway"), std::string::npos) << run.err.str();
}

}  // namespace
}  // namespace quorix::script
