#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace quorix::script {

// What a task's @check asks of the laboratory, as the learner would say it.
// The words a lesson writes, what each asks and how it reads are one table
// (task_condition.cpp); TaskJudge reads the laboratory for them.
struct Condition {
  enum class Kind {
    CleanHardDisk,  // clean C:
    CleanFloppy,    // clean floppy N: no infected file, boot sector or directory sector
    CleanMemory,    // clean memory: no virus in memory
    Infected,       // infected PATH
    Protected,      // protected floppy N
    Unprotected,    // unprotected floppy N
    Inserted,       // inserted floppy N: in drive A:
    DriveEmpty,     // drive empty: nothing in drive A:
    Chosen,         // chosen VIRUS: the Virus menu's current virus
    TraceOn,        // trace on
    TraceOff,       // trace off
    Exists,         // exists PATH: a file or directory
    Absent,         // absent PATH
  };
  Kind kind = Kind::CleanMemory;
  int floppy = 0;    // 1 to 5, for the floppy's conditions
  std::string name;  // the path (A:\... or C:\..., upper case) or the virus's name
  bool operator==(const Condition&) const = default;
};

// The condition a @check line's text names, or why the line is malformed.
std::variant<Condition, std::string> ParseCondition(std::string_view text);

// The condition in words: what is to be reached ("floppy 3 is clean"), or
// what stands in its way ("floppy 3 is not clean").
std::string Goal(const Condition& condition);
std::string Unmet(const Condition& condition);

// Every condition as a lesson writes it, for a message: "clean C:, clean floppy N, ...".
std::string ConditionForms();

}  // namespace quorix::script
