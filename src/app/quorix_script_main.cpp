// quorix-script: the whole program run headless from a script, for
// transcript tests and demonstrations.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line/program_info.h"
#include "app/command_line/usage.h"
#include "app/script/run_script.h"
#include "app/script/runner_options.h"
#include "app/script/script_file.h"
#include "platform/data_files.h"

namespace {

std::string Usage() {
  return quorix::script::RunnerUsage(
      quorix::command_line::DataSearchText(*quorix::platform::FindDataFiles()));
}

int Run(int argc, char** argv) {
  using namespace quorix::script;
  std::string error;
  // The program's own name is left out; with argc at 0 the range is empty instead of starting past
  // its end.
  const std::optional<RunnerOptions> options =
      ParseRunnerArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), &error);
  if (!options) {
    // The usage follows the error on standard error, while a request for help prints it on
    // standard output and ends with 0.
    std::cerr << "quorix-script: " << error << "\n\n" << Usage();
    return kExitScriptFault;
  }
  if (options->request == RunnerOptions::Request::Help) {
    std::cout << Usage();
    return 0;
  }
  if (options->request == RunnerOptions::Request::Version) {
    std::cout << quorix::command_line::VersionLine() << '\n';
    return 0;
  }
  const ScriptFile file = options->script == "-" ? ReadScriptStream(stdin, "script", "on standard input")
                                                 : ReadScriptFile(options->script, "script");
  // This asks whether a text was read at all, so a script that is merely empty still goes on to
  // RunScript.
  if (!file.text) {
    std::cerr << "quorix-script: " << file.error << '\n';
    return kExitScriptFault;
  }
  return RunScript(*options, *file.text, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // What nothing inside caught is reported, not left to abort the process.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "quorix-script: the run stopped: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "quorix-script: the run stopped\n";
  }
  // Reached only after a handler, since Run's own code is returned inside the try. RunSteps
  // already turns standard exceptions of the run itself into exit codes.
  return quorix::script::kExitFailure;
}
