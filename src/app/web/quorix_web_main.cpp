// The laboratory in a browser page (Emscripten).
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/lesson/lesson_player.h"
#include "app/lesson/lesson_result.h"
#include "app/script/script_parser.h"
#include "lab/lab.h"
#include "platform/web/web_platform.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

quorix::platform::WebPlatform* g_platform = nullptr;

// The bodies are JavaScript, which the formatter must leave alone.
// clang-format off
// A string of the page's, in memory the caller frees.
EM_JS(char*, quorix_page_string, (int which), {
  var text = which === 0 ? Module.quorixPage.pageArguments() : Module.quorixLessons.name();
  var length = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(length);
  stringToUTF8(text, pointer, length);
  return pointer;
});

// What runs next (lesson_source.js): 2 the lesson the page put in
// /lesson.qs, 1 the laboratory alone, 0 nothing: the page has ended.
EM_ASYNC_JS(int, quorix_next_run, (), { return await Module.quorixLessons.next(); });

EM_JS(void, quorix_show_ended, (), { Module.quorixPage.end(null); });

EM_JS(void, quorix_notice, (const char* text), { window.quorixNotice(UTF8ToString(text)); });

// The lesson's record for the learning platform (scorm_report.js).
EM_JS(void, quorix_scorm_start, (const char* title, int questions), {
  Module.quorixScorm.start(UTF8ToString(title), questions);
});
EM_JS(void, quorix_scorm_answered, (const char* question, int picked, int right), {
  Module.quorixScorm.answered(UTF8ToString(question), picked, right);
});
EM_JS(void, quorix_scorm_task, (const char* task, int done), {
  Module.quorixScorm.task(UTF8ToString(task), done !== 0);
});
EM_JS(void, quorix_scorm_ended, (int completed), { Module.quorixScorm.ended(completed !== 0); });
EM_JS(int, quorix_in_platform, (), { return Module.quorixScorm.inPlatform() ? 1 : 0; });
// clang-format on

std::string PageString(int which) {
  char* raw = quorix_page_string(which);
  std::string text = raw;
  std::free(raw);
  return text;
}

// The page's side of a lesson: the tab's title and the drawn pointer.
class PageLessonWindow : public quorix::lesson::LessonWindow {
 public:
  explicit PageLessonWindow(quorix::platform::WebPlatform& platform) : platform_(platform) {}
  void SetTitle(std::string_view title) override { platform_.SetTitle(title); }
  void ShowPointerAt(int x, int y) override { platform_.ShowPointerAt(x, y); }

 private:
  quorix::platform::WebPlatform& platform_;
};

// The result the learner may download at the end; inside a learning
// platform the same record goes to it instead.
class PageLessonRecord : public quorix::lesson::LessonResult {
 public:
  using LessonResult::LessonResult;
  void Answered(const quorix::lesson::AnsweredQuestion& answer) override {
    LessonResult::Answered(answer);
    quorix_scorm_answered(answer.question.c_str(), static_cast<int>(answer.picked),
                          static_cast<int>(answer.right));
  }
  void TaskEnded(std::string_view task, quorix::lesson::TaskOutcome outcome) override {
    LessonResult::TaskEnded(task, outcome);
    quorix_scorm_task(std::string(task).c_str(), outcome == quorix::lesson::TaskOutcome::Done ? 1 : 0);
  }
  void Ended(quorix::lesson::LessonEnd end) override {
    LessonResult::Ended(end);
    quorix_scorm_ended(end == quorix::lesson::LessonEnd::LastStepPlayed ? 1 : 0);
  }
  bool OffersSaving() override { return quorix_in_platform() == 0; }
};

// The lesson the page put in /lesson.qs, or nothing and why on the page.
std::optional<std::vector<quorix::script::ScriptStep>> PageLesson(const std::string& name) {
  std::string text;
  if (std::FILE* in = std::fopen("/lesson.qs", "rb")) {
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, got);
    std::fclose(in);
  }
  quorix::script::ParsedScript script = quorix::script::ParseScript(text);
  if (script.error) {
    quorix_notice(("The lesson " + name + " cannot be played: line " + std::to_string(script.error->line) +
                   ": " + script.error->message + ". The laboratory starts without it.")
                      .c_str());
    return std::nullopt;
  }
  return std::move(script.steps);
}

// The program's arguments from the page's address: index.html?/3 starts with
// /3 (3.5-inch floppies); several are separated by '&'. The page itself
// takes lesson=...
std::vector<std::string> PageArguments() {
  const std::string text = PageString(0);
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    if (end > start && text.compare(start, 7, "lesson=") != 0)
      args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

// One laboratory, with the lesson played in it when there is one.
int RunLab(const std::vector<std::string>& arguments,
           std::optional<std::vector<quorix::script::ScriptStep>> lesson, const std::string& lessonName) {
  quorix::platform::WebPlatform platform;
  g_platform = &platform;
  PageLessonWindow window(platform);
  std::optional<PageLessonRecord> record;
  std::optional<quorix::lesson::LessonPlayer> player;
  if (lesson) {
    record.emplace(platform, lessonName, *lesson);
    quorix_scorm_start(record->Title().c_str(), record->Questions());
    player.emplace(platform, window, std::move(*lesson), lessonName);
    player->SetRecord(&*record);
  }
  quorix::platform::Platform& outside = player ? static_cast<quorix::platform::Platform&>(*player) : platform;
  quorix::Lab lab(outside, arguments);
  outside.AttachScreen(&lab.screen);
  quorix::shell::Shell shell(lab);
  if (player) player->Attach(shell);
  const int status = quorix::shell::RunProgram(shell);
  if (player) player->Detach();
  g_platform = nullptr;
  return status;
}

}  // namespace

// For the page (a lesson opened in place of what runs, the browser test):
// behave as a closed window; the shell then quits as it does when the window
// is closed.
extern "C" EMSCRIPTEN_KEEPALIVE void quorix_request_close() {
  if (g_platform != nullptr) g_platform->RequestClose();
}

int main() {
  const std::vector<std::string> arguments = PageArguments();
  int status = 0;
  for (int next; (next = quorix_next_run()) != 0;) {
    const std::string name = next == 2 ? PageString(1) : std::string();
    std::optional<std::vector<quorix::script::ScriptStep>> lesson;
    if (next == 2) lesson = PageLesson(name);
    status = RunLab(arguments, std::move(lesson), name);
  }
  quorix_show_ended();
  return status;
}
