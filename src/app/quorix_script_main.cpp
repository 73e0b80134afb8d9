// quorix-script: the whole program run headless from a script, for
// transcript tests and demonstrations.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/script/run_script.h"
#include "app/script/runner_options.h"

int main(int argc, char** argv) {
  using namespace quorix::script;
  std::string error;
  const std::optional<RunnerOptions> options =
      ParseRunnerArguments(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "quorix-script: " << error << '\n' << kUsage << '\n';
    return kExitScriptFault;
  }
  std::string text;
  if (options->script == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream file(options->script, std::ios::binary);
    if (!file) {
      std::cerr << "quorix-script: cannot open the script " << options->script << '\n';
      return kExitScriptFault;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return RunScript(*options, text, std::cout, std::cerr);
}
