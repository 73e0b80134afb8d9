// The laboratory in a window.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line/program_info.h"
#include "app/command_line/quorix_options.h"
#include "app/command_line/usage.h"
#include "lab/lab.h"
#include "platform/data_files.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/program.h"

namespace {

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
  try {
    quorix::platform::SdlPlatform platform;
    quorix::Lab lab(platform, commandLine.labArguments);
    platform.AttachScreen(&lab.screen);
    return quorix::shell::RunProgram(lab);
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
