#pragma once

#include <string_view>

#include "app/lesson/caption_box.h"
#include "app/lesson/lesson_player.h"
#include "app/script/screen_watch.h"
#include "app/script/step_resolver.h"
#include "app/script/task_judge.h"
#include "lab/lab.h"
#include "shell/shell.h"

namespace quorix::lesson {

// What a caption's last line says when Space, Enter or a click goes on.
inline constexpr std::string_view kGoOn = "Space: next   Esc: take over";

// What the lesson reads and draws on: the shell's screen, what it shows, the
// program's own tables for the named steps, and the laboratory its tasks'
// checks are read from.
struct LessonPlayer::Screen {
  Screen(shell::Shell& played, gui::TranscriptSink* shown)
      : shell(played),
        watch(played, shown),
        resolver(played, watch),
        judge(played),
        caption(played.lab.graphics),
        taskCaption(played.lab.graphics) {}
  shell::Shell& shell;
  script::ScreenWatch watch;
  script::StepResolver resolver;
  script::TaskJudge judge;
  CaptionBox caption;
  CaptionBox taskCaption;  // stands while the learner works on a task
};

}  // namespace quorix::lesson
