/*
 * Reads script text from a path or an open stream, and fills in the laboratory files that a parsed
 * script's steps refer to. Failures come back as message text rather than exceptions. A path is
 * opened and then read by the same routine as a stream, so both share the size limit and the
 * wording of read errors. Laboratories are loaded after parsing, since their names come from the
 * steps.
 */
#include "app/script/script_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <variant>

#include "platform/data_files.h"
#include "platform/laboratory_folder.h"
#include "platform/system_reason.h"

namespace quorix::script {
namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

ScriptFile Refused(std::string message) { return ScriptFile{std::nullopt, std::move(message)}; }

std::string Named(std::string_view noun, std::string_view name) {
  return std::string(noun) + " " + std::string(name);
}

}  // namespace

ScriptFile ReadScriptStream(std::FILE* in, std::string_view noun, std::string_view name) {
  // A folder opens on some systems; its read fails, and its stat says why first.
  struct stat about {};
  if (fstat(fileno(in), &about) == 0 && S_ISDIR(about.st_mode)) {
    return Refused("the " + platform::CannotBeRead(Named(noun, name), platform::SystemReason(EISDIR)));
  }
  std::string text;
  char block[1 << 14];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
    // Checked before appending, so the text never grows past the limit: exactly 8388608 bytes
    // pass, one more is refused. An endless device is thus given up in time.
    if (text.size() + got > kScriptMaxBytes) {
      return Refused("the " + Named(noun, name) + " is larger than " + std::to_string(kScriptMaxBytes >> 20) +
                     " MB");
    }
    text.append(block, got);
  }
  // fread returns 0 both at the end and on an error; without this test a broken read would pass
  // for a short script.
  if (std::ferror(in))
    return Refused("the " + platform::CannotBeRead(Named(noun, name), platform::SystemReason(errno)));
  return ScriptFile{std::move(text), {}};
}

ScriptFile ReadScriptFile(const std::string& path, std::string_view noun) {
  if (path.empty()) return Refused("cannot open the " + std::string(noun) + " \"\" (no file name)");
  // Cleared so that a value left by an earlier call cannot be taken for the reason fopen failed.
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    if (errno == ENOENT) return Refused("cannot open the " + Named(noun, path));
    return Refused("the " + platform::CannotBeRead(Named(noun, path), platform::SystemReason(errno)));
  }
  return ReadScriptStream(file.get(), noun, path);
}

// For "lessons/a.txt" the last slash is at 7, so the folder is the first 8 characters, "lessons/".
// Without a slash, rfind gives npos, and npos + 1 wraps to 0, which leaves the folder empty. The
// first file that fails ends the loop; steps before it already hold their text.
std::optional<std::string> LoadLaboratories(std::vector<ScriptStep>& steps, const std::string& scriptPath) {
  // The script's folder with its '/': nothing for a bare name and for "-".
  const std::string folder = scriptPath.substr(0, scriptPath.rfind('/') + 1);
  for (ScriptStep& step : steps) {
    auto* open = std::get_if<OpenLaboratory>(&step.action);
    if (open == nullptr) continue;
    const std::string file = open->file.starts_with('/') ? open->file : folder + open->file;
    platform::LaboratoryRead read = platform::ReadLaboratoryPath(file);
    if (!read.file) return "line " + std::to_string(step.line) + ": the laboratory " + read.error;
    open->text = std::move(read.file->text);
  }
  return std::nullopt;
}

}  // namespace quorix::script
