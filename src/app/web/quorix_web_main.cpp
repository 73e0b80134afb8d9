// The laboratory in a browser page (Emscripten).
#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lab/lab.h"
#include "platform/web/web_platform.h"
#include "shell/program.h"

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
  {
    quorix::platform::WebPlatform platform;
    g_platform = &platform;
    quorix::Lab lab(platform, PageArguments());
    platform.AttachScreen(&lab.screen);
    status = quorix::shell::RunProgram(lab);
    g_platform = nullptr;
  }
  quorix_show_ended();
  return status;
}
