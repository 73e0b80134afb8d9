// The laboratory in a window; with --lesson FILE a lesson plays in it first.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line/program_info.h"
#include "app/command_line/quorix_options.h"
#include "app/command_line/usage.h"
#include "app/lesson/laboratory.h"
#include "app/lesson/lesson_file.h"
#include "app/lesson/shipped_lessons.h"
#include "platform/data_files.h"
#include "platform/laboratory_folder.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// QUORIX_LESSON_SPEED=N plays the hand N times as fast, for tests.
quorix::lesson::Pace LessonPace() {
  const char* speed = std::getenv("QUORIX_LESSON_SPEED");
  // Unset means 1. Text that is no number makes atoi give 0, and the clamp below lifts that to 1,
  // so "abc" and "-5" both play at the plain pace, while "500" plays at 100.
  const int factor = speed != nullptr ? std::atoi(speed) : 1;
  return quorix::lesson::Pace{}.Faster(std::clamp(factor, 1, 100));
}

std::string Usage() {
  const auto data = quorix::platform::FindDataFiles();
  return quorix::command_line::QuorixUsage(quorix::command_line::DataSearchText(*data) + "\n" +
                                           quorix::command_line::LessonSearchText(*data));
}

// Each shipped lesson by the name --lesson takes, with its title.
int ListLessons() {
  const auto data = quorix::platform::FindDataFiles();
  const std::vector<quorix::lesson::ShippedLesson> lessons = quorix::lesson::ShippedLessons(*data);
  std::size_t width = 0;
  for (const auto& lesson : lessons) width = std::max(width, lesson.name.size());
  for (const auto& lesson : lessons) {
    std::cout << lesson.name << std::string(width - lesson.name.size() + 2, ' ')
              << (lesson.title.empty() ? "(no title)" : lesson.title) << '\n';
  }
  if (lessons.empty())
    std::cout << quorix::command_line::LessonSearchText(*data) << "None of them holds a lesson.\n";
  return 0;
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
    case Action::ListLessons:
      return ListLessons();
    case Action::Fault:
      std::cerr << "quorix: " << commandLine.fault << "\n\n" << Usage();
      return 2;
    case Action::Run:
      break;
  }
  // The lesson is read and checked before any window opens.
  std::optional<quorix::lesson::Lesson> lesson;
  if (commandLine.lesson) {
    const quorix::lesson::LessonChoice choice =
        quorix::lesson::ChooseLesson(*commandLine.lesson, *quorix::platform::FindDataFiles());
    if (!choice.file) {
      std::cerr << "quorix: " << choice.error << "\n";
      return 2;
    }
    quorix::lesson::LessonFile file =
        quorix::lesson::ReadLesson(choice.file->string(), choice.file->filename().string());
    if (!file.lesson) {
      if (!file.error.empty()) std::cerr << "quorix: " << file.error << "\n";
      std::cerr << file.malformedLines;
      return 2;
    }
    lesson = std::move(file.lesson);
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
  try {
    quorix::platform::SdlPlatform platform;
    if (commandLine.describe) platform.PrintDescriptions();
    quorix::lesson::WindowOf window(platform);
    return quorix::lesson::RunLaboratory(
        platform, window, commandLine.labArguments, std::move(lesson), LessonPace(),
        {.infectionMarks = commandLine.infectionMarks, .laboratory = std::move(laboratory)});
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
