// The laboratory in a browser page (Emscripten).
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/lesson/laboratory.h"
#include "app/lesson/lesson_file.h"
#include "app/lesson/lesson_result.h"
#include "platform/web/web_platform.h"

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

// index.html?lab=URL: the page fetches the laboratory of its own site first;
// 1 when it keeps one for the program (a refusal the page has shown itself).
EM_ASYNC_JS(int, quorix_start_laboratory, (), { return await Module.quorixPage.startLaboratory(); });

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

// The lesson the page put in /lesson.qs, or nothing and why on the page:
// every malformed line as NAME:N, named by the file, not the page's copy.
std::optional<quorix::lesson::Lesson> PageLesson(const std::string& name) {
  quorix::lesson::LessonFile file = quorix::lesson::ReadLesson("/lesson.qs", name);
  if (!file.lesson) {
    std::string why = file.error.empty() ? file.malformedLines : file.error;
    constexpr std::string_view kCopy = "/lesson.qs";
    for (std::size_t at = why.find(kCopy); at != std::string::npos; at = why.find(kCopy, at + name.size()))
      why.replace(at, kCopy.size(), name);
    while (!why.empty() && why.back() == '\n') why.pop_back();
    quorix_notice(("The lesson cannot be played: " + why + ". The laboratory starts without it.").c_str());
  }
  return std::move(file.lesson);
}

// The program's arguments from the page's address: index.html?/3 starts with
// /3 (3.5-inch floppies); several are separated by '&'. marks=1 starts with
// the infection marks on; the page itself takes lesson=... and lab=...
std::vector<std::string> PageArguments(quorix::shell::StartOptions& start) {
  const std::string text = PageString(0);
  std::vector<std::string> args;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    const std::size_t end = std::min(text.find('&', begin), text.size());
    const std::string word = text.substr(begin, end - begin);
    if (word == "marks=1") {
      start.infectionMarks = true;
    } else if (!word.empty() && !word.starts_with("lesson=") && !word.starts_with("lab=")) {
      args.push_back(word);
    }
    begin = end + 1;
  }
  return args;
}

// One laboratory, with the lesson played in it when there is one.
int RunLab(const std::vector<std::string>& arguments, quorix::shell::StartOptions start,
           std::optional<quorix::lesson::Lesson> lesson, bool first) {
  quorix::platform::WebPlatform platform;
  g_platform = &platform;
  // The laboratory of the address (lab=) is the first run's only.
  if (first && quorix_start_laboratory() == 1)
    start.laboratory = quorix::platform::TakePageLaboratory(quorix::platform::PageLaboratory::Address);
  quorix::lesson::WindowOf window(platform);
  std::optional<PageLessonRecord> record;
  if (lesson) {
    record.emplace(platform, lesson->name, lesson->steps);
    quorix_scorm_start(record->Title().c_str(), record->Questions());
  }
  const int status = quorix::lesson::RunLaboratory(platform, window, arguments, std::move(lesson), {}, start,
                                                   record ? &*record : nullptr);
  g_platform = nullptr;
  return status;
}

}  // namespace

// For the page (a lesson opened in place of what runs, the browser test):
// behave as a closed window; the shell then quits as it does when the window
// is closed.
extern "C" void quorix_request_close();
extern "C" EMSCRIPTEN_KEEPALIVE void quorix_request_close() {
  if (g_platform != nullptr) g_platform->RequestClose();
}

int main() {
  quorix::shell::StartOptions start;
  const std::vector<std::string> arguments = PageArguments(start);
  int status = 0;
  bool first = true;
  for (int next; (next = quorix_next_run()) != 0; first = false) {
    std::optional<quorix::lesson::Lesson> lesson;
    if (next == 2) lesson = PageLesson(PageString(1));
    status = RunLab(arguments, start, std::move(lesson), first);
  }
  quorix_show_ended();
  return status;
}
