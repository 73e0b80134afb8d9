#include "app/script/run_script.h"

#include <exception>
#include <ostream>

#include "app/script/script_error.h"
#include "app/script/script_feeder.h"
#include "app/script/script_parser.h"
#include "app/script/transcript_output.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "shell/program.h"

namespace quorix::script {

int RunScript(const RunnerOptions& options, std::string_view scriptText, std::ostream& out,
              std::ostream& err) {
  ParsedScript script = ParseScript(scriptText);
  if (script.error) {
    err << "quorix-script: script line " << script.error->line << ": " << script.error->message << '\n';
    return kExitScriptFault;
  }
  try {
    platform::HeadlessPlatform::Options platformOptions;
    platformOptions.start = options.clock;
    platformOptions.seed = options.seed;
    platformOptions.toneLog = options.tones ? &out : nullptr;
    platformOptions.maxVirtualMs = options.maxVirtualMs;
    platform::HeadlessPlatform platform(platformOptions);
    StreamTranscript transcript(out);

    Lab lab(platform, options.programArguments);
    lab.toolkit.transcript = &transcript;
    platform.AttachScreen(&lab.screen);
    ScriptFeeder feeder(std::move(script.steps), platform, lab.console(), out);
    platform.SetInputSource([&feeder] { return feeder.Refill(); });
    // Whatever the lab does while it is torn down must not reach the feeder.
    struct SourceReset {
      platform::HeadlessPlatform& platform;
      ~SourceReset() { platform.SetInputSource(nullptr); }
    } sourceReset{platform};
    const int code = shell::RunProgram(lab);
    out.flush();
    return code;
  } catch (const ScriptError& error) {
    out.flush();
    err << "quorix-script: " << error.what() << '\n';
    return kExitScriptFault;
  } catch (const platform::RunawayError& error) {
    out.flush();
    err << "quorix-script: " << error.what() << '\n';
    return kExitRunaway;
  } catch (const std::exception& error) {
    out.flush();
    err << "quorix-script: the run stopped: " << error.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace quorix::script
