/*
 * Builds the laboratory and its shell and runs the program to its exit code. Without a lesson the
 * laboratory stands directly on the platform. With one it stands on the LessonPlayer, which is a
 * platform itself and wraps the real one.
 */
#include "app/lesson/laboratory.h"

#include <utility>

#include "lab/lab.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace quorix::lesson {

int RunLaboratory(platform::Platform& platform, LessonWindow& window,
                  const std::vector<std::string>& labArguments, std::optional<Lesson> lesson,
                  const Pace& pace, const shell::StartOptions& start) {
  if (!lesson) {
    Lab lab(platform, labArguments);
    platform.AttachScreen(&lab.screen);
    shell::Shell shell(lab);
    shell.session.infectionMarks = start.infectionMarks;
    return shell::RunProgram(shell, start.laboratory ? &*start.laboratory : nullptr);
  }
  LessonPlayer player(platform, window, std::move(lesson->steps), std::move(lesson->name), pace);
  // The player is declared before the laboratory that runs on it, so it is also destroyed after
  // it.
  Lab lab(player, labArguments);
  player.AttachScreen(&lab.screen);
  shell::Shell shell(lab);
  shell.session.infectionMarks = start.infectionMarks;
  player.Attach(shell);
  // The player lets go of the shell before it goes, also when the run throws.
  struct Detach {
    LessonPlayer& player;
    ~Detach() { player.Detach(); }
  } detach{player};
  return shell::RunProgram(shell, start.laboratory ? &*start.laboratory : nullptr);
}

}  // namespace quorix::lesson
