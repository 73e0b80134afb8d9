// The laboratory in a window; with --lesson FILE a lesson plays in it first.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line/program_info.h"
#include "app/command_line/quorix_options.h"
#include "app/command_line/usage.h"
#include "app/lesson/lesson_player.h"
#include "app/script/script_parser.h"
#include "lab/lab.h"
#include "platform/data_files.h"
#include "platform/laboratory_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

// The window's side of a lesson.
class SdlLessonWindow : public quorix::lesson::LessonWindow {
 public:
  explicit SdlLessonWindow(quorix::platform::SdlPlatform& platform) : platform_(platform) {}
  void SetTitle(std::string_view title) override { platform_.SetTitle(title); }
  void ShowPointerAt(int x, int y) override { platform_.ShowPointerAt(x, y); }

 private:
  quorix::platform::SdlPlatform& platform_;
};

struct Lesson {
  std::string file;
  std::vector<quorix::script::ScriptStep> steps;
};

// Reads and checks the lesson before any window opens; nothing and a message on a fault.
std::optional<Lesson> ReadLesson(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "quorix: cannot open the lesson " << file << "\n";
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  quorix::script::ParsedScript script = quorix::script::ParseScript(text);
  if (script.error) {
    std::cerr << "quorix: lesson " << file << " line " << script.error->line << ": " << script.error->message
              << "\n";
    return std::nullopt;
  }
  return Lesson{file, std::move(script.steps)};
}

// QUORIX_LESSON_SPEED=N plays the hand N times as fast, for tests.
quorix::lesson::Pace LessonPace() {
  const char* speed = std::getenv("QUORIX_LESSON_SPEED");
  const int factor = speed != nullptr ? std::atoi(speed) : 1;
  return quorix::lesson::Pace{}.Faster(std::clamp(factor, 1, 100));
}

std::string Usage() {
  return quorix::command_line::QuorixUsage(
      quorix::command_line::DataSearchText(*quorix::platform::FindDataFiles()));
}

}  // namespace

int main(int argc, char** argv) {
  using Action = quorix::command_line::QuorixCommandLine::Action;
  const auto commandLine = quorix::command_line::ParseQuorixCommandLine(
      std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (commandLine.action) {
    case Action::Help:
      std::cout << Usage();
      return 0;
    case Action::Version:
      std::cout << quorix::command_line::VersionLine() << '\n';
      return 0;
    case Action::Fault:
      std::cerr << "quorix: " << commandLine.fault << "\n\n" << Usage();
      return 2;
    case Action::Run:
      break;
  }
  std::optional<Lesson> lesson;
  if (!commandLine.lesson.empty()) {
    lesson = ReadLesson(commandLine.lesson);
    if (!lesson) return 2;
  }
  // The laboratory's file is read before any window opens; whether it is one
  // is for the program to say, in its window.
  std::optional<quorix::platform::LaboratoryFile> laboratory;
  if (!commandLine.laboratory.empty()) {
    quorix::platform::LaboratoryRead read = quorix::platform::ReadLaboratoryPath(commandLine.laboratory);
    if (!read.file) {
      std::cerr << "quorix: the laboratory " << read.error << "\n";
      return 2;
    }
    laboratory = std::move(read.file);
  }
  const quorix::platform::LaboratoryFile* start = laboratory ? &*laboratory : nullptr;
  try {
    quorix::platform::SdlPlatform platform;
    if (!lesson) {
      quorix::Lab lab(platform, commandLine.labArguments);
      platform.AttachScreen(&lab.screen);
      return quorix::shell::RunProgram(lab, start);
    }
    SdlLessonWindow window(platform);
    quorix::lesson::LessonPlayer player(platform, window, std::move(lesson->steps), lesson->file,
                                        LessonPace());
    quorix::Lab lab(player, commandLine.labArguments);
    player.AttachScreen(&lab.screen);
    quorix::shell::Shell shell(lab);
    player.Attach(shell);
    const int code = quorix::shell::RunProgram(shell, start);
    player.Detach();
    return code;
  } catch (const quorix::platform::WindowUnavailable& error) {
    std::cerr << "quorix: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    // Whatever nothing inside caught is reported, not left to abort the process.
    std::cerr << "quorix: the program stopped: " << error.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "quorix: the program stopped\n";
    return 1;
  }
}
