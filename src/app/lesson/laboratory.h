#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson/lesson_file.h"
#include "app/lesson/lesson_player.h"
#include "app/lesson/paced_input.h"
#include "shell/session.h"

namespace quorix::platform {
class Platform;
}

namespace quorix::lesson {

// A window's side of a lesson, for any backend that sets its title and
// draws the pointer where the lesson's hand is.
template <class Window>
class WindowOf final : public LessonWindow {
 public:
  explicit WindowOf(Window& window) : window_(window) {}
  void SetTitle(std::string_view title) override { window_.SetTitle(title); }
  void ShowPointerAt(int x, int y) override { window_.ShowPointerAt(x, y); }

 private:
  Window& window_;
};

// The whole program in a window or a page: the laboratory on the platform,
// and with a lesson the player between them, which plays it at `pace`.
// Returns the program's exit code.
int RunLaboratory(platform::Platform& platform, LessonWindow& window,
                  const std::vector<std::string>& labArguments, std::optional<Lesson> lesson,
                  const Pace& pace = {}, const shell::StartOptions& start = {});

}  // namespace quorix::lesson
