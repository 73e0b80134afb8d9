/*
 * Tests how the words after the program's name are split into its own options and the arguments
 * passed on to the laboratory, and the texts that explain both. Parsing is checked through a table
 * of word lists, with separate checks for the lesson name and the two switches. The text tests
 * compare exact layout, since the usage is built from option columns and a closing passage about
 * the searched folders.
 */
#include "app/command_line/quorix_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line/program_info.h"
#include "app/command_line/usage.h"

namespace quorix::command_line {
namespace {

using Action = QuorixCommandLine::Action;

// The first word that settles the outcome wins: --version before --bogus gives Version, while
// --bogus before --help is a fault. After "--" each word is an argument, even --help. --lesson
// takes the following word with it, so "--lesson boot.qs /3" leaves only /3.
TEST(QuorixCommandLine, OptionsAreSortedFromTheLaboratorysOwnArguments) {
  const struct {
    std::vector<std::string> words;
    Action action;
    std::vector<std::string> labArguments;
    std::string fault;
  } cases[] = {
      {{}, Action::Run, {}, ""},
      {{"/3", "Casino", "AIDS"}, Action::Run, {"/3", "Casino", "AIDS"}, ""},
      {{"/3.5"}, Action::Run, {"/3.5"}, ""},
      {{"--help"}, Action::Help, {}, ""},
      {{"-h"}, Action::Help, {}, ""},
      {{"/3", "--version", "--bogus"}, Action::Version, {"/3"}, ""},
      {{"--bogus", "--help"}, Action::Fault, {}, "unknown option --bogus"},
      {{"Casino", "-x"}, Action::Fault, {"Casino"}, "unknown option -x"},
      {{"--", "--help", "-x"}, Action::Run, {"--help", "-x"}, ""},
      // A lone "-" is no option.
      {{"-"}, Action::Run, {"-"}, ""},
      {{"--lesson", "boot.qs", "/3"}, Action::Run, {"/3"}, ""},
      {{"/3", "--lesson"}, Action::Fault, {"/3"}, "--lesson needs the lesson's name or file"},
      {{"--lessons", "/3"}, Action::ListLessons, {}, ""},
  };
  for (const auto& c : cases) {
    // An empty word list has no front(), so it needs a label of its own.
    const std::string what = c.words.empty() ? "(nothing)" : c.words.front() + "...";
    const QuorixCommandLine parsed = ParseQuorixCommandLine(c.words);
    EXPECT_EQ(parsed.action, c.action) << what;
    // Arguments matter only when the laboratory will run; for the other actions the table's column
    // is not compared.
    if (c.action == Action::Run) {
      EXPECT_EQ(parsed.labArguments, c.labArguments) << what;
    }
    EXPECT_EQ(parsed.fault, c.fault) << what;
  }
  EXPECT_EQ(ParseQuorixCommandLine({"--lesson", "boot.qs"}).lesson, "boot.qs");
  // An empty name still sets the optional, which keeps it apart from the case below, where
  // --lesson was not given at all.
  EXPECT_EQ(ParseQuorixCommandLine({"--lesson", ""}).lesson, "") << "an empty name is a lesson to refuse";
  EXPECT_EQ(ParseQuorixCommandLine({"/3"}).lesson, std::nullopt);
  const auto both = ParseQuorixCommandLine({"--marks", "/3", "--describe"});
  EXPECT_TRUE(both.infectionMarks && both.describe);
  EXPECT_EQ(both.labArguments, std::vector<std::string>{"/3"});
  const auto neither = ParseQuorixCommandLine({"/3"});
  EXPECT_FALSE(neither.infectionMarks || neither.describe);
}

TEST(QuorixCommandLine, TheUsageNamesTheOptionsTheArgumentsAndWhereTheDataIs) {
  const std::string usage = QuorixUsage("DATA SEARCH\n");
  // Searching backwards from position 0 can match only at the very start, so the result is 0 or
  // npos.
  EXPECT_EQ(usage.rfind("usage: quorix ", 0), 0u) << usage;
  for (const char* part :
       {"  --lesson NAME|FILE  play a shipped lesson (such as boot_virus) or the lesson FILE",
        "  --lessons           list the shipped lessons", "  -h, --help          print this text",
        "  --version           print the version", "  --marks", "  --describe", "F10", "/3", "CODE",
        "Examples"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(usage.ends_with("\nDATA SEARCH\n")) << usage;
}

TEST(ProgramInfo, TheVersionLineIsTheNameAndTheOneVersion) {
  EXPECT_EQ(VersionLine(), "quorix " + std::string(Version()));
  EXPECT_EQ(Version(), "1.0.0");
}

TEST(Usage, OptionTextsLineUpInOneColumn) {
  const OptionHelp options[] = {{"-a", "first"}, {"--longer X", "second"}};
  // The longest option, "--longer X", has 10 characters, so "-a" gets 8 spaces of padding before
  // the gap of 2 that both rows share.
  EXPECT_EQ(FormatOptions(options), "  -a          first\n  --longer X  second\n");
}

TEST(Usage, TheDataSearchTextListsThePlacesAndSaysWhereTheListIs) {
  // The source tree's data folder has to hold the virus list when the test runs, because the
  // closing sentence names the place where it was found.
  const platform::SearchedDataFiles found(
      {{"QUORIX_DATA", "", ""}, {"source tree", QUORIX_SOURCE_DIR "/data", ""}});
  const std::string text = DataSearchText(found);
  EXPECT_NE(text.find("  QUORIX_DATA: (not set)\n  source tree: " QUORIX_SOURCE_DIR "/data\n"),
            std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with("The virus list is read from " QUORIX_SOURCE_DIR "/data.\n")) << text;

  const platform::SearchedDataFiles nowhere({{"QUORIX_DATA", "", ""}});
  EXPECT_TRUE(DataSearchText(nowhere).ends_with("None of them holds virlist.txt now.\n"));
}

TEST(Usage, TheLessonSearchTextNamesEachLessonsFolderInOrder) {
  // A place without a path is left out. The installed folder gets lessons beneath it, while
  // /src/q/data leads to its neighbour /src/q/lessons.
  const platform::SearchedDataFiles places({{"QUORIX_DATA", "", ""},
                                            {"installed data", "/usr/share/quorix", ""},
                                            {"source tree", "/src/q/data", ""}});
  EXPECT_EQ(LessonSearchText(places),
            "A lesson named without a folder (--lesson boot_virus) is NAME.qs of the first\n"
            "of these lessons folders that holds it:\n"
            "  installed data: /usr/share/quorix/lessons\n"
            "  source tree: /src/q/lessons\n");
}

// Only the exact spellings count: "--help=1" and "-v" are other options, to be refused by the
// parser, and a lone "-" is an argument.
TEST(Usage, WordsAreHelpVersionOtherOptionsOrArguments) {
  const struct {
    const char* word;
    WordKind kind;
  } cases[] = {
      {"--help", WordKind::Help},          {"-h", WordKind::Help},
      {"--version", WordKind::Version},    {"-v", WordKind::OtherOption},
      {"--help=1", WordKind::OtherOption}, {"/3", WordKind::Argument},
      {"-", WordKind::Argument},           {"Casino", WordKind::Argument},
  };
  for (const auto& c : cases) EXPECT_EQ(SortWord(c.word), c.kind) << c.word;
}

}  // namespace
}  // namespace quorix::command_line
