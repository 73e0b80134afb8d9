// The help file reader on any bytes: every page the Help window can show (0
// to 29) is read, and each stays one page alone in its chain, with its own
// number and the lines a page can hold, all taken from the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fail.h"
#include "fuzz_target.h"
#include "help/help_pages.h"
#include "platform/data_files.h"
#include "text_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorix;
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  gui::TextPage page;
  for (int number = 0; number <= help::kHelpPageCount; ++number) {
    help::ReadHelpPage(contents, number, page);
    const std::string what = "page " + std::to_string(number);
    fuzz::CheckTextPage(page, contents, what);
    if (page.number != number) fuzz::Fail("a page with another number", what);
    if (page.prev != &page || page.next != &page) fuzz::Fail("a help page not alone in its chain", what);
  }

  // As the Help window loads it: by key, into the one page record.
  platform::InMemoryDataFiles files;
  files.Set(help::kHelpFileName, std::string(contents));
  std::unique_ptr<gui::TextPage> record;
  if (help::LoadHelpPage(files, record, 0, "bildschirmaufbau") != help::kHelpPageCount || !record)
    fuzz::Fail("the Help window lost its page count or its page", "loading");
  fuzz::CheckTextPage(*record, contents, "loaded page");
  return 0;
}
