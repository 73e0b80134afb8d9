#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_step.h"
#include "platform/platform.h"

namespace quorix::platform {
class Framebuffer;
class TextOutput;
}  // namespace quorix::platform
namespace quorix::gui {
class TextWindow;
}
namespace quorix::shell {
class HelpWindowContents;
class InfoWindowContents;
}  // namespace quorix::shell

namespace quorix::script {

class OutOfSync;
class StepResolver;

// How a walk of the steps reaches the program and the user: the headless
// run hands the input over at once and takes every question's right answer;
// a lesson moves a hand at a human pace, shows captions and asks the learner.
class Pacing {
 public:
  // Who does a task that begins: the walk goes on into its worked solution,
  // or the learner does it and the walk waits at its @done.
  enum class TaskPlay { Solution, Learner };
  // What the pacing says at a task's @done.
  enum class TaskEnd {
    Done,     // every check holds: the walk goes on after the @done
    Waiting,  // not now: the walk stays at the @done (the learner works on, or
              // the program is not back at its prompt yet)
  };

  virtual ~Pacing() = default;
  // The program waits for the user now: every step but input waits for this.
  virtual bool AtUser() = 0;
  // Typed text, a key, the mouse or a wait for the program to take.
  virtual void Hand(const Action& input) = 0;
  // A lesson's pause, in which nothing happens.
  virtual void Pause(int milliseconds) = 0;
  // A caption that explains what happens; "|" breaks its lines.
  virtual void Caption(std::string_view text) = 0;
  // A question; `why` explains its answer once the learner has given one
  // (empty when the lesson does not say).
  virtual void Question(const Ask& ask, std::string_view why) = 0;
  // A message or trace box waits: it is closed (a lesson's learner closes it).
  virtual void CloseBox() = 0;
  // The host's date and time set (a window keeps the host's own).
  virtual void SetClock(const platform::HostDateTime& time) = 0;
  // A laboratory to open in place of the running one once the program waits
  // for the user, as a file dropped on the page would be.
  virtual void OfferLaboratory(platform::LaboratoryFile file) = 0;
  // A named step that the program, as it is now, cannot carry out.
  virtual void OutOfStep(const OutOfSync& error) = 0;
  // Step `number` of `count` begins (the title and a task's worked solution are not counted).
  virtual void Begin(std::size_t number, std::size_t count) = 0;
  // A task begins; its checks are read at its @done (EndTask) and, in a
  // window, whenever the learner is back at the prompt.
  virtual TaskPlay StartTask(const Task& task) = 0;
  // The walk stands at the task's @done (`line`), its worked solution walked
  // or passed over.
  virtual TaskEnd EndTask(const Task& task, int line) = 0;
};

// What a scripted run prints and saves beside the program: the transcript's
// [say] and [ask] lines, the screen and the windows' pages, screenshots.
// A lesson in a window has none.
struct Record {
  platform::TextOutput& out;  // plain strings: the page links no stream code
  const gui::TextWindow& console;
  const platform::Framebuffer* screen = nullptr;  // what @screenshot saves
  const shell::InfoWindowContents* info = nullptr;
  const shell::HelpWindowContents* help = nullptr;
};

// The one walk over a parsed script or lesson: each kind of step is one
// case here, carried out through the pacing. Input goes to the program as
// soon as it asks for any; the other steps wait until it waits for the user,
// and the named steps are worked out then from what the screen shows.
class Interpreter {
 public:
  enum class Outcome {
    Handed,      // input went to the pacing's hand
    CarriedOut,  // a step that hands nothing over was done
    Held,        // the next step waits until the program waits for the user
    Ended,       // no step is left
  };

  Interpreter(std::vector<ScriptStep> steps, Pacing& pacing);

  // Named steps are worked out with this; without it they stop the run.
  void ResolveNamesWith(StepResolver* resolver) { resolver_ = resolver; }
  void RecordTo(const Record* record) { record_ = record; }

  // Carries out the next step.
  Outcome Step();
  // More steps at the end, for a caller that writes the script as it runs.
  void Append(std::vector<ScriptStep> steps);

  bool Ended() const { return next_ >= steps_.size(); }
  // The first step not yet carried out; none when every step was.
  const ScriptStep* Unreached() const { return Ended() ? nullptr : &steps_[next_]; }
  // The first @title's text; empty when there is none.
  const std::string& TitleText() const { return title_; }
  // The number of the first @seed, if there is one: the lesson's own draws.
  const std::optional<std::uint64_t>& SeedValue() const { return seed_; }
  // The steps a learner counts: all but the titles, the seed, the answers'
  // explanations and the tasks' worked solutions.
  std::size_t CountedSteps() const { return counted_; }

  // The task begun last and not yet done, with the walk at its @done or in
  // its worked solution: none otherwise.
  const Task* OpenTask() const;
  // The walk goes back to the first step of the open task's worked
  // solution, for a learner who asks to see it played.
  void ShowSolution();
  // The learner has done the open task: the walk goes on after its @done.
  void FinishTask();

 private:
  void Advance() { ++next_; }
  void Note(const ScriptStep& step);
  std::size_t DoneOf(std::size_t task) const;

  Outcome Carry(const ScriptStep& step, const TypeText& input);
  Outcome Carry(const ScriptStep& step, const PressKey& input);
  Outcome Carry(const ScriptStep& step, const MouseAction& input);
  Outcome Carry(const ScriptStep& step, const WaitTime& input);
  Outcome Carry(const ScriptStep& step, const ChooseMenu& named);
  Outcome Carry(const ScriptStep& step, const PickLine& named);
  Outcome Carry(const ScriptStep& step, const HandleFloppy& named);
  Outcome Carry(const ScriptStep& step, const RightClick& named);
  Outcome Carry(const ScriptStep& step, const ShowScreen& show);
  Outcome Carry(const ScriptStep& step, const ShowWindowPage& show);
  Outcome Carry(const ScriptStep& step, const SaveScreenshot& shot);
  Outcome Carry(const ScriptStep& step, const SetClock& clock);
  Outcome Carry(const ScriptStep& step, const Say& say);
  Outcome Carry(const ScriptStep& step, const Ask& ask);
  Outcome Carry(const ScriptStep& step, const Pause& pause);
  Outcome Carry(const ScriptStep& step, const Title& title);
  Outcome Carry(const ScriptStep& step, const Seed& seed);
  Outcome Carry(const ScriptStep& step, const Why& why);
  Outcome Carry(const ScriptStep& step, const CloseBox& close);
  Outcome Carry(const ScriptStep& step, const TurnToPage& named);
  Outcome Carry(const ScriptStep& step, const OpenLaboratory& open);
  Outcome Carry(const ScriptStep& step, const Task& task);
  Outcome Carry(const ScriptStep& step, const Check& check);
  Outcome Carry(const ScriptStep& step, const Hint& hint);
  Outcome Carry(const ScriptStep& step, const Done& done);

  Outcome HandOn(const Action& input);
  template <class NamedStep>
  Outcome Named(const ScriptStep& step, const NamedStep& named);

  std::vector<ScriptStep> steps_;
  std::vector<std::size_t> number_;  // each step's number as the learner counts it; 0: not counted
  std::size_t next_ = 0;
  std::size_t counted_ = 0;
  static constexpr std::size_t kNoDone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> doneOf_;    // a task's @done; kNoDone for every other step
  std::optional<std::size_t> noting_;  // the task whose worked solution Note is in
  std::optional<std::size_t> task_;    // the open task's place
  std::string title_;
  std::optional<std::uint64_t> seed_;
  Pacing& pacing_;
  StepResolver* resolver_ = nullptr;
  const Record* record_ = nullptr;
};

}  // namespace quorix::script
