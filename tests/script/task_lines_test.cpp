// A task's lines: each condition a @check may name, and the order of
// @task, its checks and hints, its worked solution and @done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "app/script/task_condition.h"

namespace quorix::script {
namespace {

using Kind = Condition::Kind;

// Each row goes in as a whole @check line and comes out twice, as the stored condition and as the
// two sentences made from it. Some rows also pin how the text is evened out: "clean c:" gives the
// same condition as "clean C:", "a:\song.com" is stored in capitals, "Trace Off" is known in mixed
// case, and "chosen  Stoned " loses its extra blanks but keeps the name's spelling.
TEST(TaskLines, EachConditionReadsAsWrittenAndInWords) {
  struct Case {
    std::string written;
    // The three parts are the kind, the floppy's number and the path or virus name. A kind that
    // has no use for a part leaves it at 0 or "", and the comparison below covers those too.
    Condition condition;
    // The goal says what holds when the check is met, the other sentence what is the case when it
    // is not. For Trace Mode the pair swaps: the goal of "trace off" is the unmet text of "trace
    // on".
    std::string goal, unmet;
  };
  const std::vector<Case> cases = {
      {"clean C:",
       {Kind::CleanHardDisk, 0, ""},
       "the hard disk C: is clean",
       "the hard disk C: is not clean"},
      {"clean c:",
       {Kind::CleanHardDisk, 0, ""},
       "the hard disk C: is clean",
       "the hard disk C: is not clean"},
      {"clean floppy 3", {Kind::CleanFloppy, 3, ""}, "floppy 3 is clean", "floppy 3 is not clean"},
      {"clean memory", {Kind::CleanMemory, 0, ""}, "no virus is in memory", "a virus is in memory"},
      {"infected a:\\song.com",
       {Kind::Infected, 0, "A:\\SONG.COM"},
       "A:\\SONG.COM is infected",
       "A:\\SONG.COM is not infected"},
      {"protected floppy 1",
       {Kind::Protected, 1, ""},
       "floppy 1 is write-protected",
       "floppy 1 is not write-protected"},
      {"unprotected floppy 5",
       {Kind::Unprotected, 5, ""},
       "floppy 5 is not write-protected",
       "floppy 5 is write-protected"},
      {"inserted floppy 2",
       {Kind::Inserted, 2, ""},
       "floppy 2 is in drive A:",
       "floppy 2 is not in drive A:"},
      {"drive empty", {Kind::DriveEmpty, 0, ""}, "drive A: is empty", "drive A: is not empty"},
      {"chosen  Stoned ",
       {Kind::Chosen, 0, "Stoned"},
       "Stoned is the chosen virus",
       "Stoned is not the chosen virus"},
      {"trace on", {Kind::TraceOn, 0, ""}, "Trace Mode is on", "Trace Mode is off"},
      {"Trace Off", {Kind::TraceOff, 0, ""}, "Trace Mode is off", "Trace Mode is on"},
      {"exists C:\\DOS\\FORMAT.COM",
       {Kind::Exists, 0, "C:\\DOS\\FORMAT.COM"},
       "C:\\DOS\\FORMAT.COM exists",
       "C:\\DOS\\FORMAT.COM does not exist"},
      {"absent A:\\ZIRERAZU.DAT",
       {Kind::Absent, 0, "A:\\ZIRERAZU.DAT"},
       "A:\\ZIRERAZU.DAT is gone",
       "A:\\ZIRERAZU.DAT is still there"},
  };
  for (const Case& c : cases) {
    const LineResult line = ParseLine("@check " + c.written);
    // Has to come before the next line, which dereferences the optional action; a line with an
    // error need not have one.
    ASSERT_EQ(line.error, "") << c.written;
    // Gives null when the line was read as some other kind of action, so the assertion after it
    // guards the uses of check.
    const auto* check = std::get_if<Check>(&*line.action);
    ASSERT_NE(check, nullptr) << c.written;
    EXPECT_TRUE(check->condition == c.condition) << c.written;
    EXPECT_EQ(Goal(check->condition), c.goal);
    EXPECT_EQ(Unmet(check->condition), c.unmet);
  }
}

// A refused line must yield a message and no action. The rows hold one or more ways to break each
// rule: a floppy number left out, out of range (6) or followed by another word; a path without a
// drive, on B:, with a wildcard or naming only the root.
TEST(TaskLines, AConditionTheTableDoesNotKnowIsAMalformedLine) {
  struct Case {
    std::string line;
    std::string part;  // a piece of the message
  };
  // Only a piece of each message is compared, so the wording around it may change. "@hint"
  // followed by blanks counts as having no text, and the bytes E2 82 AC are the euro sign in
  // UTF-8, a character that the task's text may not contain.
  const std::vector<Case> cases = {
      {"@check", "@check needs a condition (clean C:, clean floppy N,"},
      {"@check dirty C:", "does not know \"dirty C:\""},
      {"@check clean D:", "does not know \"clean D:\""},
      {"@check clean floppy", "N is a floppy, 1 to 5"},
      {"@check clean floppy 6", "N is a floppy, 1 to 5"},
      {"@check clean floppy 3 now", "N is a floppy, 1 to 5"},
      {"@check clean memory now", "takes nothing after it"},
      {"@check infected SONG.COM", "PATH is a file's whole path"},
      {"@check infected B:\\SONG.COM", "PATH is a file's whole path"},
      {"@check exists A:\\*.COM", "PATH is a file's whole path"},
      {"@check absent A:\\", "PATH is a file's whole path"},
      {"@check chosen", "VIRUS is a name of the virus list"},
      {"@check trace", "does not know \"trace\""},
      {"@task", "@task needs its text"},
      {"@hint  ", "@hint needs its text"},
      {"@task \xE2\x82\xAC", "cannot show"},
      {"@done now", "@done takes no arguments"},
  };
  for (const Case& c : cases) {
    const LineResult result = ParseLine(c.line);
    EXPECT_FALSE(result.action.has_value()) << c.line;
    EXPECT_NE(result.error.find(c.part), std::string::npos) << c.line << " -> " << result.error;
  }
}

// The script has nine lines but gives six steps, because the two @check lines and the @hint line
// go into the task's own step. The checks keep their order although the hint stands between them.
TEST(TaskLines, ATaskGathersItsChecksAndHints) {
  const ParsedScript script = ParseScript(
      "@say before\n@task Clean it|now\n@check clean floppy 3\n@hint Use the cleaner.\n"
      "@check clean memory\n@insert 3\nrodizada a:\n@done\n@say after\n");
  ASSERT_TRUE(script.errors.empty()) << ParseErrorText("t.qs", script.errors);
  ASSERT_EQ(script.steps.size(), 6u) << "the @check and @hint lines are part of the task";
  EXPECT_EQ(script.steps[1].line, 2);
  const Task expected{
      "Clean it|now", {{Kind::CleanFloppy, 3, ""}, {Kind::CleanMemory, 0, ""}}, {"Use the cleaner."}};
  // Wrapping the expected task in an Action compares the kind of step and the whole content at
  // once. The "|" in the text is kept as written.
  EXPECT_TRUE(script.steps[1].action == Action{expected});
  EXPECT_TRUE(std::holds_alternative<Done>(script.steps[4].action));
  EXPECT_EQ(script.steps[4].line, 8);
}

// Each script has one fault and must give exactly one error, with no others following from it: the
// @done after a nested @task, for instance, is not reported as well. A missing @done or @check is
// named at the line of the @task, which is where the task begins, not where the lack is noticed.
TEST(TaskLines, EveryLineOutOfATasksOrderIsNamedAtItsPlace) {
  struct Case {
    std::string script;
    int line;
    std::string part;
  };
  const std::vector<Case> cases = {
      {"dir\n@check clean C:\n", 2, "@check belongs right after its @task"},
      {"@task T\n@check clean C:\ndir\n@hint late\n@done\n", 4, "@hint belongs right after its @task"},
      {"@task T\n@check clean C:\n@task U\n@done\n", 3, "inside the task of line 1"},
      {"dir\n@done\n", 2, "@done without a @task"},
      {"@say a\n@task T\n@check clean C:\ndir\n", 2, "the @task has no @done"},
      {"@task T\n@hint only a hint\ndir\n@done\n", 1, "needs at least one @check"},
  };
  for (const Case& c : cases) {
    const ParsedScript script = ParseScript(c.script);
    // Must stop the test on a mismatch, since the next lines index the first error.
    ASSERT_EQ(script.errors.size(), 1u) << c.script;
    EXPECT_EQ(script.errors[0].line, c.line) << c.script;
    EXPECT_NE(script.errors[0].message.find(c.part), std::string::npos)
        << c.script << " -> " << script.errors[0].message;
  }
  // With the other malformed lines, in the order of the lines.
  const ParsedScript both = ParseScript("@check clean C:\n@wait soon\n@done\n");
  ASSERT_EQ(both.errors.size(), 3u);
  EXPECT_EQ(both.errors[0].line, 1);
  EXPECT_EQ(both.errors[1].line, 2);
  EXPECT_EQ(both.errors[2].line, 3);
}

}  // namespace
}  // namespace quorix::script
