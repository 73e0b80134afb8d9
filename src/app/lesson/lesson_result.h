#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson/lesson_record.h"
#include "app/script/script_step.h"
#include "platform/platform.h"

namespace quorix::lesson {

// What a learner can hand in: the lesson's record kept as a short text (the
// lesson, the date and time, each question with the answer and whether it
// was right, each task done or given up, the score), saved through the
// platform only when the learner asks for it.
class LessonResult : public LessonRecord {
 public:
  // `fileName` is the lesson's file (its name without the folder and .qs
  // names the result); `steps` the lesson, for its title and its questions.
  LessonResult(platform::Platform& platform, std::string_view fileName,
               const std::vector<script::ScriptStep>& steps);

  const std::string& Title() const { return title_; }
  int Questions() const { return questions_; }
  int Right() const;

  // quorix-result-LESSON-YYYYMMDD-HHMM.txt
  std::string FileName(const platform::HostDateTime& when) const;
  std::string Text(const platform::HostDateTime& when) const;

  void Answered(const AnsweredQuestion& answer) override;
  void TaskEnded(std::string_view task, TaskOutcome outcome) override;
  void Ended(LessonEnd end) override;
  bool OffersSaving() override { return true; }
  std::string SaveResult() override;

 private:
  struct Task {
    std::string text;
    TaskOutcome outcome;
  };

  platform::Platform& platform_;
  std::string lesson_;  // the file's name without its folder and .qs
  std::string fileName_;
  std::string title_;
  int questions_ = 0;
  std::vector<AnsweredQuestion> answers_;
  std::vector<Task> tasks_;
  std::optional<LessonEnd> end_;
};

}  // namespace quorix::lesson
