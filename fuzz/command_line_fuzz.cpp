// Command lines on a fresh machine: each input line is parsed and interpreted
// as the main loop would hand it over, the six tools among the words. Every
// question a command asks finds the window closing, as when a user quits, so
// the command unwinds; the next line runs on the same machine. After every
// line the disks must still add up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dos/command_line.h"
#include "dos/dos.h"
#include "fuzz_target.h"
#include "invariants.h"
#include "lab/lab.h"
#include "machine/command_args.h"
#include "platform/headless/headless_platform.h"
#include "shell/shell.h"

namespace {

constexpr std::size_t kMaxLines = 64;
constexpr std::size_t kLineMax = 255;  // what the console's line editor keeps

void CheckArgs(const quorix::CommandArgs& args, std::string_view line) {
  if (args.count < 0 || args.count > 9) quorix::fuzz::Fail("a word count outside 0 to 9", line);
  for (const auto& word : args.words) {
    if (word.size() > kLineMax) quorix::fuzz::Fail("a word longer than its line", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorix;
  platform::HeadlessPlatform platform;
  Lab lab(platform, {});
  shell::Shell shell(lab);
  platform.AttachScreen(&lab.screen);
  platform.RequestClose();

  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t n = 0; n < kMaxLines && !input.empty(); ++n) {
    const std::size_t end = input.find('\n');
    std::string line(input.substr(0, std::min(end, kLineMax)));
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);

    CheckArgs(dos::ParseCommandLine(line), line);
    dos::NormaliseLine(line);
    if (!line.empty()) lab.dos().Interpret(line);
    // The main loop would now carry out the pending Quit; the fuzzer goes on.
    lab.flags.eventPending = false;
    lab.flags.quitRequested = false;
    fuzz::CheckMachine(lab, line);
  }
  return 0;
}
