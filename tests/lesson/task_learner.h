#pragma once

// A learner who does a lesson's tasks: the lesson plays through the player
// on the headless backend, every caption, box and question it leaves to the
// learner is answered with Enter, and while
// a task's caption stands the learner's moves are made one at a time, each
// when the program asks for input with the last one taken and the screen
// has said what the move waits for.
#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/lesson/lesson_player.h"
#include "app/lesson/lesson_result.h"
#include "app/script/script_parser.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "shell/desktop.h"
#include "shell/layout.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace quorix::lesson::testing {

constexpr int kScanF8 = 66;
constexpr int kScanF9 = 67;
constexpr int kScanF10 = 68;

struct QuietWindow : LessonWindow {
  void SetTitle(std::string_view title) override { titles.emplace_back(title); }
  void ShowPointerAt(int, int) override {}
  std::vector<std::string> titles;
};

struct Move {
  std::function<void(platform::HeadlessPlatform&, shell::Shell&)> act;
  std::string after;  // the move waits until the screen has said this; empty: at once
};

struct TaskLesson {
  TaskLesson(const std::string& text, std::vector<Move> moves) {
    script::ParsedScript script = script::ParseScript(text);
    EXPECT_TRUE(script.errors.empty()) << script::ParseErrorText("tasks.qs", script.errors);
    LessonResult record(platform, "tasks.qs", script.steps);
    LessonPlayer player(platform, window, std::move(script.steps), "tasks.qs");
    player.SetRecord(&record);
    Lab lab(player, {});
    player.AttachScreen(&lab.screen);
    shell::Shell shell(lab);
    player.Attach(shell);
    std::deque<Move> left(moves.begin(), moves.end());
    std::size_t heard = 0;  // what the screen said before the last move
    platform.SetInputSource([&] {
      if (player.HandedOver()) return false;
      if (player.CaptionShown() || player.LearnersBox() || player.Questioning()) {
        platform.PushKey(platform::key::kEnter);
      } else if (player.TaskShown() && !left.empty() &&
                 (left.front().after.empty() || SaidSince(left.front().after, heard))) {
        heard = platform.Described().size();
        left.front().act(platform, shell);
        left.pop_front();
      } else {
        platform.PushWait(50);
      }
      return true;
    });
    try {
      shell::RunProgram(shell);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the lesson did not end: " << error.what();
    }
    movesLeft = left.size();
    inserted = shell.desktop().InsertedFloppy();
    given = player.TasksGiven();
    byLearner = player.TasksDoneByLearner();
    result = record.Text({});
    player.Detach();
    platform.SetInputSource(nullptr);
  }
  bool SaidSince(const std::string& text, std::size_t from) const {
    const auto& said = platform.Described();
    return std::any_of(said.begin() + static_cast<long>(std::min(from, said.size())), said.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  // Where the screen said this in words first; -1 when it never did.
  long Said(const std::string& text) const {
    const auto& said = platform.Described();
    const auto at = std::find_if(said.begin(), said.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
    return at == said.end() ? -1 : at - said.begin();
  }
  bool Titled(const std::string& text) const {
    return std::find(window.titles.begin(), window.titles.end(), text) != window.titles.end();
  }
  platform::HeadlessPlatform platform;
  QuietWindow window;
  std::size_t movesLeft = 0;
  int inserted = -1, given = -1, byLearner = -1;
  std::string result;  // the lesson's result as the learner would save it
};

inline Move Key(int scan, std::string after = {}) {
  return {[scan](platform::HeadlessPlatform& p, shell::Shell&) { p.PushExtendedKey(scan); },
          std::move(after)};
}
inline Move Keys(std::vector<int> codes, std::string after = {}) {
  return {[codes](platform::HeadlessPlatform& p, shell::Shell&) {
            for (const int code : codes) p.PushKey(code);
          },
          std::move(after)};
}
inline Move Typed(std::string line, std::string after = {}) {
  return {[line](platform::HeadlessPlatform& p, shell::Shell&) {
            p.PushText(line);
            p.PushKey(platform::key::kEnter);
          },
          std::move(after)};
}
inline Move Click(std::function<gui::Point(shell::Shell&)> where, std::string after = {}) {
  return {[where](platform::HeadlessPlatform& p, shell::Shell& s) {
            const gui::Point at = where(s);
            p.PushMouse(at.x, at.y, 1);
            p.PushMouse(at.x, at.y, 0);
          },
          std::move(after)};
}
inline gui::Point FloppyThree(shell::Shell& s) {
  return {s.desktop().Floppy(3)->X(), s.desktop().Floppy(3)->Y()};
}
inline gui::Point Computer(shell::Shell&) {
  return {shell::layout::kComputerBox.x, shell::layout::kComputerBox.y};
}

}  // namespace quorix::lesson::testing
