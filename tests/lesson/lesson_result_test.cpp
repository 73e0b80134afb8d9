// The result a learner hands in, and the list of lessons the page offers.
#include "app/lesson/lesson_result.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "platform/headless/headless_platform.h"

namespace quorix::lesson {
namespace {

namespace fs = std::filesystem;

// Parses a script and hands over its steps. A parse error is reported with the text, but the test
// goes on with whatever steps came out.
std::vector<script::ScriptStep> Steps(const std::string& text) {
  script::ParsedScript script = script::ParseScript(text);
  EXPECT_TRUE(script.errors.empty()) << text;
  // The steps are a member of a local, so a plain return would copy them; the move hands the
  // vector over.
  return std::move(script.steps);
}

// The star marks the right choice. Three questions are asked here but the test below answers two,
// so the last one has to show up as not reached.
const std::string kQuiz =
    "@title Two questions\n"
    "@ask Which drive boots first? | A:* | C:\n"
    "@say Next.\n"
    "@ask Where does Stoned live? | In a program | In the boot sector* | Nowhere\n"
    "@ask Never reached? | Yes* | No\n";

// The text joins two sources: the title and the number of questions come from the steps, while
// answers, tasks and the ending come from the calls. The script has no @task, yet both tasks are
// listed, because TaskEnded alone supplies them. The score counts every question in the script,
// reached or not: 1 right of 3 gives 33 %.
TEST(LessonResult, TheTextHasTheLessonTheTimeEachAnswerEachTaskAndTheScore) {
  platform::HeadlessPlatform platform;
  LessonResult result(platform, "lessons/quiz.qs", Steps(kQuiz));
  result.Answered({"Which drive boots first?", {"A:", "C:"}, 0, 0});
  // After the choices come the index picked and the index of the right one: 2 is Nowhere, 1 is In
  // the boot sector, so this answer is wrong.
  result.Answered({"Where does Stoned live?", {"In a program", "In the boot sector", "Nowhere"}, 2, 1});
  result.TaskEnded("Plant Stoned on floppy 3", TaskOutcome::Done);
  result.TaskEnded("Clean the hard disk", TaskOutcome::GivenUp);
  result.Ended(LessonEnd::LastStepPlayed);
  result.Ended(LessonEnd::LearnerTookOver);  // only the first end counts
  // Month, day, hour and minute all have one digit here, so missing zero padding would show in
  // both the file name and the date line.
  const platform::HostDateTime when{2026, 3, 7, 6, 9, 5, 4, 0};
  EXPECT_EQ(result.FileName(when), "quorix-result-quiz-20260307-0905.txt");
  EXPECT_EQ(result.Text(when),
            "QUORIX lesson result\n"
            "\n"
            "Lesson: Two questions (lessons/quiz.qs)\n"
            "Date:   2026-03-07 09:05\n"
            "\n"
            "Questions\n"
            "1. Which drive boots first?\n"
            "   Answer: A: (right)\n"
            "2. Where does Stoned live?\n"
            "   Answer: Nowhere (wrong; right: In the boot sector)\n"
            "3. not reached\n"
            "\n"
            "Tasks\n"
            "1. Plant Stoned on floppy 3 (done)\n"
            "2. Clean the hard disk (given up)\n"
            "\n"
            "Score: 1 of 3 answers right (33 %)\n"
            "The lesson was played to its end.\n");
}

TEST(LessonResult, TheFileIsNamedAfterTheLessonInLettersAFileSystemTakes) {
  platform::HeadlessPlatform platform;
  const platform::HostDateTime when{2026, 12, 25, 5, 14, 30, 0, 0};
  // The folder goes, up to the last slash or backslash, and so does a .qs ending. A space, bracket
  // or dot still left becomes one underscore each, so "my lesson (2)" turns into my_lesson__2_.
  // Another ending stays as part of the name, and a name with nothing left becomes "lesson".
  const struct {
    const char* file;
    const char* name;
  } cases[] = {
      {"stealth.qs", "quorix-result-stealth-20261225-1430.txt"},
      {"/usr/share/quorix/lessons/boot_virus.qs", "quorix-result-boot_virus-20261225-1430.txt"},
      {"C:\\Lessons\\my lesson (2).qs", "quorix-result-my_lesson__2_-20261225-1430.txt"},
      {"notes.txt", "quorix-result-notes_txt-20261225-1430.txt"},
      {".qs", "quorix-result-lesson-20261225-1430.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(LessonResult(platform, c.file, {}).FileName(when), c.name) << c.file;
}

TEST(LessonResult, SavingGoesThroughThePlatformAndTheCaptionSaysWhere) {
  platform::HeadlessPlatform platform;
  LessonResult result(platform, "quiz.qs", Steps("@say Nothing to ask.\n"));
  result.Ended(LessonEnd::LastStepPlayed);
  // No time is passed in, so the stamp in this name comes from the headless platform's clock; a
  // new default start time there would change it.
  EXPECT_EQ(result.SaveResult(), "Your result is saved as|quorix-result-quiz-19920601-0900.txt|in memory.");
  // Must stop the test when nothing was saved, as the next line reads the first document.
  ASSERT_EQ(platform.SavedDocuments().size(), 1u);
  const std::string& text = platform.SavedDocuments()[0].second;
  EXPECT_EQ(text.find("Questions"), std::string::npos) << "a lesson without questions has none, nor a score";
  EXPECT_EQ(text.find("Score"), std::string::npos) << text;
}

// lessons/index.txt is the page's list: every shipped lesson once, each with
// the title of its @title line, and nothing else.
TEST(LessonIndex, ListsEveryShippedLessonOnceWithItsTitle) {
  const fs::path folder = fs::path(QUORIX_SOURCE_DIR) / "lessons";
  std::map<std::string, std::string> titles;  // file -> @title
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".qs") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    platform::HeadlessPlatform platform;
    // The key is the bare file name, which is what the index writes as the first word of a line.
    titles[entry.path().filename().string()] = LessonResult(platform, "", Steps(text)).Title();
  }
  // With no lessons found, the closing loop would have nothing to compare and would pass.
  ASSERT_FALSE(titles.empty());
  std::ifstream index(folder / "index.txt");
  ASSERT_TRUE(index) << "lessons/index.txt";
  std::map<std::string, int> listed;
  for (std::string line; std::getline(index, line);) {
    std::istringstream words(line);
    std::string file;
    // A blank line yields no word and is skipped before file[0] is looked at; a line starting with
    // # is skipped too.
    if (!(words >> file) || file[0] == '#') continue;
    std::string title;
    // Skips the gap after the file name and takes the rest of the line, so a title may contain
    // spaces. A line without a title leaves it empty and fails the comparison below.
    std::getline(words >> std::ws, title);
    ++listed[file];
    // Has to stop before the lookup below, since titles[file] would add an unknown file to the map
    // with an empty title.
    ASSERT_TRUE(titles.contains(file)) << "index.txt lists " << file << ", which is not in lessons/";
    EXPECT_EQ(title, titles[file]) << file << "'s line has the title of its @title line";
  }
  // Checks the other direction: a lesson the index leaves out counts 0 and one named twice counts
  // 2, and both fail.
  for (const auto& [file, title] : titles) EXPECT_EQ(listed[file], 1) << file << " is listed once";
}

}  // namespace
}  // namespace quorix::lesson
