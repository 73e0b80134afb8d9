#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::lesson {

// A question as the learner answered it.
struct AnsweredQuestion {
  std::string question;
  std::vector<std::string> choices;
  std::size_t picked = 0;  // the choice the learner took
  std::size_t right = 0;   // the right one
  bool Right() const { return picked == right; }
};

enum class TaskOutcome { Done, GivenUp };

enum class LessonEnd { LastStepPlayed, LearnerTookOver };

// Hears what the learner does in a lesson as it happens, for whoever keeps
// the result: the learning platform a page reports to, the file a learner
// hands in. The player tells it; it never changes how the lesson plays.
class LessonRecord {
 public:
  virtual ~LessonRecord() = default;
  virtual void Answered(const AnsweredQuestion& answer) = 0;
  // A task of the lesson that the learner did or gave up.
  virtual void TaskEnded(std::string_view task, TaskOutcome outcome) = 0;
  // Once: the lesson's last step was played (before its last caption), or
  // the learner took the laboratory over before that.
  virtual void Ended(LessonEnd end) = 0;
  // Whether the last caption offers "R: save my result", and what became of
  // it when the learner asked (caption text, '|' breaks a line).
  virtual bool OffersSaving() = 0;
  virtual std::string SaveResult() = 0;
};

}  // namespace quorix::lesson
