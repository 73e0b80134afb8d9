// The laboratory in a browser page (Emscripten).
#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/lesson/laboratory.h"
#include "app/lesson/lesson_file.h"
#include "platform/text_output.h"
#include "platform/web/web_platform.h"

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

// index.html?lesson=NAME plays lessons/NAME.qs of the page's files; a name
// with anything but letters, digits and '_' is none.
std::optional<quorix::lesson::Lesson> PageLesson(const std::string& name) {
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return std::nullopt;
  }
  quorix::lesson::LessonFile file = quorix::lesson::ReadLesson("/lessons/" + name + ".qs", name + ".qs");
  if (!file.lesson) {
    if (!file.error.empty()) quorix::platform::StandardError().Write("quorix: " + file.error + "\n");
    quorix::platform::StandardError().Write(file.malformedLines);
  }
  return std::move(file.lesson);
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
extern "C" void quorix_request_close();
extern "C" EMSCRIPTEN_KEEPALIVE void quorix_request_close() {
  if (g_platform != nullptr) g_platform->RequestClose();
}

int main() {
  int status = 0;
  std::vector<std::string> arguments = PageArguments();
  std::string lessonName;
  quorix::shell::StartOptions start;
  std::erase_if(arguments, [&](const std::string& word) {
    if (word.starts_with("lab=")) return true;
    if (word == "marks=1") {
      start.infectionMarks = true;
      return true;
    }
    if (!word.starts_with("lesson=")) return false;
    lessonName = word.substr(7);
    return true;
  });
  std::optional<quorix::lesson::Lesson> lesson;
  if (!lessonName.empty()) lesson = PageLesson(lessonName);
  {
    quorix::platform::WebPlatform platform;
    g_platform = &platform;
    if (quorix_start_laboratory() == 1)
      start.laboratory = quorix::platform::TakePageLaboratory(quorix::platform::PageLaboratory::Address);
    quorix::lesson::WindowOf window(platform);
    status = quorix::lesson::RunLaboratory(platform, window, arguments, std::move(lesson), {}, start);
    g_platform = nullptr;
  }
  quorix_show_ended();
  return status;
}
