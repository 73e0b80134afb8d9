/*
 * Gathers a learner's answers, task outcomes and the way the lesson ended, and turns them into a
 * plain-text result that the platform saves. The constructor reads the steps once for the title
 * and the number of questions; the event methods then add entries in the order they are called.
 * SaveResult builds the file name and the text from whatever has gathered so far, and clears
 * nothing, so a later save repeats the earlier entries.
 */
#include "app/lesson/lesson_result.h"

#include <algorithm>
#include <variant>

#include "base/aligned_number.h"

namespace quorix::lesson {
namespace {

// The file's name without its folders and its .qs, kept to what any file
// system takes in a name.
std::string LessonName(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of("/\\");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  // The match is case-sensitive: "units/My intro.qs" ends as "My_intro", but "Intro.QS" as
  // "Intro_QS".
  if (fileName.size() >= 3 && fileName.substr(fileName.size() - 3) == ".qs") fileName.remove_suffix(3);
  std::string name;
  for (const char c : fileName) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    name += plain ? c : '_';
  }
  // A name that was only ".qs", or a path ending in a slash, leaves nothing here.
  return name.empty() ? "lesson" : name;
}

std::string Digits(int n, int width) { return AlignedNumber(n, width, '0'); }

}  // namespace

LessonResult::LessonResult(platform::Platform& platform, std::string_view fileName,
                           const std::vector<script::ScriptStep>& steps)
    : platform_(platform), lesson_(LessonName(fileName)), fileName_(fileName) {
  for (const script::ScriptStep& step : steps) {
    if (const auto* title = std::get_if<script::Title>(&step.action)) {
      // The first title that isn't empty wins; later ones don't replace it.
      if (title_.empty()) title_ = title->text;
    } else if (std::holds_alternative<script::Ask>(step.action)) {
      ++questions_;
    }
  }
  if (title_.empty()) title_ = fileName_;
}

int LessonResult::Right() const {
  return static_cast<int>(std::count_if(answers_.begin(), answers_.end(),
                                        [](const AnsweredQuestion& answer) { return answer.Right(); }));
}

// Minutes are the finest part of the name, so two saves of one lesson within the same minute ask
// for the same name.
std::string LessonResult::FileName(const platform::HostDateTime& when) const {
  return "quorix-result-" + lesson_ + "-" + Digits(when.year, 4) + Digits(when.month, 2) +
         Digits(when.day, 2) + "-" + Digits(when.hour, 2) + Digits(when.minute, 2) + ".txt";
}

std::string LessonResult::Text(const platform::HostDateTime& when) const {
  std::string text = "QUORIX lesson result\n\n";
  text += "Lesson: " + title_ + " (" + fileName_ + ")\n";
  text += "Date:   " + Digits(when.year, 4) + "-" + Digits(when.month, 2) + "-" + Digits(when.day, 2) + " " +
          Digits(when.hour, 2) + ":" + Digits(when.minute, 2) + "\n";
  if (questions_ > 0) {
    text += "\nQuestions\n";
    int n = 0;
    for (const AnsweredQuestion& answer : answers_) {
      text += std::to_string(++n) + ". " + answer.question + "\n   Answer: " + answer.choices[answer.picked];
      text += answer.Right() ? " (right)\n" : " (wrong; right: " + answer.choices[answer.right] + ")\n";
    }
    for (; n < questions_; ++n) text += std::to_string(n + 1) + ". not reached\n";
  }
  if (!tasks_.empty()) {
    text += "\nTasks\n";
    int n = 0;
    for (const Task& task : tasks_) {
      text += std::to_string(++n) + ". " + task.text +
              (task.outcome == TaskOutcome::Done ? " (done)\n" : " (given up)\n");
    }
  }
  text += "\n";
  if (questions_ > 0) {
    const int right = Right();
    // Adding half the divisor rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67.
    // Questions not reached count against the score, and the check above keeps the divisor from
    // being zero.
    text += "Score: " + std::to_string(right) + " of " + std::to_string(questions_) + " answers right (" +
            std::to_string((100 * right + questions_ / 2) / questions_) + " %)\n";
  }
  if (end_ == LessonEnd::LastStepPlayed) {
    text += "The lesson was played to its end.\n";
  } else if (end_ == LessonEnd::LearnerTookOver) {
    text += "The learner stopped the lesson before its end.\n";
  } else {
    text += "The lesson is still playing.\n";
  }
  return text;
}

void LessonResult::Answered(const AnsweredQuestion& answer) {
  // Text() indexes the choices with both numbers unchecked, so an answer with either out of range
  // is dropped here.
  if (answer.picked < answer.choices.size() && answer.right < answer.choices.size())
    answers_.push_back(answer);
}

void LessonResult::TaskEnded(std::string_view task, TaskOutcome outcome) {
  tasks_.push_back(Task{std::string(task), outcome});
}

void LessonResult::Ended(LessonEnd end) {
  // The first end reported stands; until then end_ is empty and Text() says the lesson is still
  // playing.
  if (!end_) end_ = end;
}

std::string LessonResult::SaveResult() {
  // One reading of the clock serves both name and text, so their times agree.
  const platform::HostDateTime now = platform_.Now();
  const std::string name = FileName(now);
  const platform::SavedDocument saved = platform_.SaveDocument(name, Text(now));
  if (!saved.saved) return "Your result could not be saved:|" + saved.place;
  return "Your result is saved as|" + name + "|in " + saved.place + ".";
}

}  // namespace quorix::lesson
