#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/script/task_condition.h"

namespace quorix::shell {
class Shell;
}

namespace quorix::script {

// How far a task is: whether each of its checks holds, in their order.
struct TaskProgress {
  std::vector<bool> held;
  std::size_t Met() const;
  bool Complete() const { return Met() == held.size(); }
  bool operator==(const TaskProgress&) const = default;
};

// Reads a task's checks off the laboratory as the learner left it, through
// the faces the lab and the shell offer: the disks' marks, the drive
// table, whether a virus is in memory, the chosen virus and Trace Mode. It
// only looks: no drive light, no Not-ready question, no message is left.
class TaskJudge {
 public:
  explicit TaskJudge(shell::Shell& shell) : shell_(shell) {}

  bool Holds(const Condition& condition) const;
  TaskProgress Judge(const std::vector<Condition>& checks) const;
  // What still stands in the way, as "floppy 3 is not clean, a virus is in memory".
  std::string Unmet(const std::vector<Condition>& checks) const;

 private:
  shell::Shell& shell_;
};

}  // namespace quorix::script
