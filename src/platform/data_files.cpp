#include "platform/data_files.h"

#include <cstdio>

namespace quorix::platform {

std::optional<std::string> DirectoryDataFiles::Read(std::string_view bareName) {
  // C's files rather than a file stream: the browser build then carries no
  // stream and locale code for this one read.
  std::FILE* file = std::fopen(std::string(bareName).c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::optional<std::string> contents = std::string();
  // In one piece of the file's size: a large virus list neither grows the
  // text step by step nor holds it twice on the way.
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0) contents->resize(static_cast<std::size_t>(size));
    std::rewind(file);
  }
  std::size_t filled = std::fread(contents->data(), 1, contents->size(), file);
  // A file that is no plain file (or grew meanwhile) is read on to its end.
  char more[4096];
  for (std::size_t got; (got = std::fread(more, 1, sizeof more, file)) > 0;) {
    contents->append(more, got);
    filled += got;
  }
  contents->resize(filled);
  if (std::ferror(file) != 0) contents.reset();
  std::fclose(file);
  return contents;
}

std::optional<std::string> InMemoryDataFiles::Read(std::string_view bareName) {
  const auto it = files_.find(bareName);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorix::platform
