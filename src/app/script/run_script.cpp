#include "app/script/run_script.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "app/script/output_gate.h"
#include "app/script/screen_watch.h"
#include "app/script/script_error.h"
#include "app/script/script_feeder.h"
#include "app/script/script_file.h"
#include "app/script/script_parser.h"
#include "app/script/step_resolver.h"
#include "app/script/stream_text_output.h"
#include "app/script/task_judge.h"
#include "app/script/transcript_output.h"
#include "app/script/virtual_time_bound.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "platform/laboratory_folder.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace quorix::script {
namespace {

// The program's text screen on standard error, noting whether it said anything.
struct NotedTextOutput final : platform::TextOutput {
  explicit NotedTextOutput(std::ostream& err) : stream(err) {}
  void Write(std::string_view text) override {
    written = true;
    stream.Write(text);
  }
  StreamTextOutput stream;
  bool written = false;
};

// What a message calls the script: its file, or standard input as a compiler says it.
std::string ScriptName(const RunnerOptions& options) {
  return options.script == "-" ? std::string("<stdin>") : options.script;
}

}  // namespace

int RunScript(const RunnerOptions& options, std::string_view scriptText, std::ostream& out, std::ostream& err,
              const std::function<void(Lab&)>& atEnd) {
  ParsedScript script = ParseScript(scriptText);
  if (!script.errors.empty()) {
    err << ParseErrorText(ScriptName(options), script.errors);
    return kExitScriptFault;
  }
  if (auto error = LoadLaboratories(script.steps, options.script)) {
    err << "quorix-script: script " << *error << '\n';
    return kExitScriptFault;
  }
  return RunSteps(options, std::move(script.steps), out, err, atEnd);
}

int RunSteps(const RunnerOptions& options, std::vector<ScriptStep> steps, std::ostream& out,
             std::ostream& err, const std::function<void(Lab&)>& atEnd) {
  const std::string name = ScriptName(options);
  std::optional<platform::LaboratoryFile> laboratory;
  if (!options.laboratory.empty()) {
    platform::LaboratoryRead read = platform::ReadLaboratoryPath(options.laboratory);
    if (!read.file) {
      err << "quorix-script: the laboratory " << read.error << '\n';
      return kExitScriptFault;
    }
    laboratory = std::move(read.file);
  }
  // Everything the run prints, tones too, goes through the gate; with
  // --from-prompt it opens when the script gets its first turn.
  OutputGate gate(out, !options.fromPrompt);
  std::ostream& printed = gate.stream();
  try {
    platform::HeadlessPlatform::Options platformOptions;
    platformOptions.start = options.clock;
    // A lesson's own seed wins: it was written for what that one draws.
    const std::optional<std::uint64_t> own = ScriptSeed(steps);
    platformOptions.seed = own.value_or(options.seed);
    platformOptions.reseed = own ? platform::HeadlessPlatform::Reseeding::KeepsTheSequence
                                 : platform::HeadlessPlatform::Reseeding::FromTheClock;
    platformOptions.toneLog = options.tones ? &printed : nullptr;
    platformOptions.describeLog = options.describe ? &printed : nullptr;
    platformOptions.maxVirtualMs = options.maxVirtualMs.value_or(VirtualTimeBound(steps));
    if (!options.laboratoryFolder.empty()) platformOptions.laboratoryFolder = options.laboratoryFolder;
    platform::HeadlessPlatform platform(platformOptions);
    StreamTranscript transcript(printed);

    Lab lab(platform, options.programArguments);
    platform.AttachScreen(&lab.screen);
    shell::Shell shell(lab);
    shell.session.infectionMarks = options.infectionMarks;
    ScreenWatch watch(shell, &transcript);
    StepResolver resolver(shell, watch);
    ScriptFeeder feeder(std::move(steps), platform, lab.console(), printed);
    feeder.ShowPagesOf(shell.info(), shell.help());
    feeder.ResolveNamesWith(resolver);
    const TaskJudge judge(shell);
    feeder.JudgeTasksWith(judge);
    platform.SetInputSource([&feeder, &gate] {
      gate.Open();
      return feeder.Refill();
    });
    // Whatever the lab does while it is torn down must not reach the feeder.
    struct SourceReset {
      platform::HeadlessPlatform& platform;
      ~SourceReset() { platform.SetInputSource(nullptr); }
    } sourceReset{platform};
    NotedTextOutput textScreen(err);
    const int code = shell::RunProgram(shell, textScreen, shell::RefusedStart::Failed,
                                       laboratory ? &*laboratory : nullptr);
    // The program ended before the script did: what is left was never
    // carried out. A start that failed has said why on the text screen, and
    // ends as the program ends it.
    if (const std::optional<int> line = feeder.Untaken(); line && !textScreen.written) {
      throw OutOfSync(*line, "the program has ended");
    }
    printed.flush();
    if (atEnd) atEnd(lab);
    return code;
  } catch (const OutOfSync& error) {
    // As an out-of-sync playback stops: the line and what did not fit, nothing clicked.
    printed.flush();
    err << LineMessage(name, error.line(), error.message()) << '\n';
    return kExitFailure;
  } catch (const TaskNotDone& error) {
    printed.flush();
    err << LineMessage(name, error.line(), error.message()) << '\n';
    return kExitFailure;
  } catch (const ScriptError& error) {
    printed.flush();
    err << LineMessage(name, error.line(), error.message()) << '\n';
    return kExitScriptFault;
  } catch (const platform::RunawayError& error) {
    printed.flush();
    err << "quorix-script: " << error.what() << '\n';
    return kExitRunaway;
  } catch (const std::exception& error) {
    printed.flush();
    err << "quorix-script: the run stopped: " << error.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace quorix::script
