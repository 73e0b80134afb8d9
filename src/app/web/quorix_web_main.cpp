// The laboratory in a browser page (Emscripten).
#include <emscripten.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/lesson/lesson_player.h"
#include "app/script/script_parser.h"
#include "lab/lab.h"
#include "platform/text_output.h"
#include "platform/web/web_platform.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

quorix::platform::WebPlatform* g_platform = nullptr;

// The program's arguments from the page's address: index.html?/3 starts with
// /3 (3.5-inch floppies); several are separated by '&'.
EM_JS(char*, quorix_page_arguments, (), {
  var text = Module.quorixPage.pageArguments();
  var length = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(length);
  stringToUTF8(text, pointer, length);
  return pointer;
});

EM_JS(void, quorix_show_ended, (), { Module.quorixPage.end(null); });

// index.html?lab=URL: the page fetches the laboratory of its own site first;
// 1 when it keeps one for the program (a refusal the page has shown itself).
EM_ASYNC_JS(int, quorix_start_laboratory, (), { return await Module.quorixPage.startLaboratory(); });

// The page's side of a lesson: the tab's title and the drawn pointer.
class PageLessonWindow : public quorix::lesson::LessonWindow {
 public:
  explicit PageLessonWindow(quorix::platform::WebPlatform& platform) : platform_(platform) {}
  void SetTitle(std::string_view title) override { platform_.SetTitle(title); }
  void ShowPointerAt(int x, int y) override { platform_.ShowPointerAt(x, y); }

 private:
  quorix::platform::WebPlatform& platform_;
};

// index.html?lesson=NAME plays lessons/NAME.qs of the page's files; a name
// with anything but letters, digits and '_' is none.
std::optional<std::vector<quorix::script::ScriptStep>> PageLesson(const std::string& name) {
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return std::nullopt;
  }
  std::FILE* in = std::fopen(("/lessons/" + name + ".qs").c_str(), "rb");
  if (in == nullptr) {
    quorix::platform::StandardError().Write("quorix: no lesson " + name + " in this page\n");
    return std::nullopt;
  }
  std::string text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, got);
  std::fclose(in);
  quorix::script::ParsedScript script = quorix::script::ParseScript(text);
  if (script.error) {
    quorix::platform::StandardError().Write("quorix: lesson " + name + " line " +
                                            std::to_string(script.error->line) + ": " +
                                            script.error->message + "\n");
    return std::nullopt;
  }
  return std::move(script.steps);
}

std::vector<std::string> PageArguments() {
  char* raw = quorix_page_arguments();
  const std::string text = raw;
  std::free(raw);
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    if (end > start) args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

}  // namespace

// For the page (and the browser test): behave as a closed window; the shell
// then quits as it does when the window is closed.
extern "C" EMSCRIPTEN_KEEPALIVE void quorix_request_close() {
  if (g_platform != nullptr) g_platform->RequestClose();
}

int main() {
  int status = 0;
  std::vector<std::string> arguments = PageArguments();
  std::string lessonName;
  std::erase_if(arguments, [&](const std::string& word) {
    if (word.starts_with("lab=")) return true;
    if (!word.starts_with("lesson=")) return false;
    lessonName = word.substr(7);
    return true;
  });
  std::optional<quorix::platform::LaboratoryFile> laboratory;
  if (quorix_start_laboratory() == 1)
    laboratory = quorix::platform::TakePageLaboratory(quorix::platform::PageLaboratory::Address);
  const quorix::platform::LaboratoryFile* start = laboratory ? &*laboratory : nullptr;
  std::optional<std::vector<quorix::script::ScriptStep>> lesson;
  if (!lessonName.empty()) lesson = PageLesson(lessonName);
  {
    quorix::platform::WebPlatform platform;
    g_platform = &platform;
    if (!lesson) {
      quorix::Lab lab(platform, arguments);
      platform.AttachScreen(&lab.screen);
      status = quorix::shell::RunProgram(lab, start);
    } else {
      PageLessonWindow window(platform);
      quorix::lesson::LessonPlayer player(platform, window, std::move(*lesson), lessonName + ".qs");
      quorix::Lab lab(player, arguments);
      player.AttachScreen(&lab.screen);
      quorix::shell::Shell shell(lab);
      player.Attach(shell);
      status = quorix::shell::RunProgram(shell, start);
      player.Detach();
    }
    g_platform = nullptr;
  }
  quorix_show_ended();
  return status;
}
