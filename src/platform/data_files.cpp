#include "platform/data_files.h"

#include <fstream>

namespace quorix::platform {

std::optional<std::string> DirectoryDataFiles::Read(std::string_view bareName) {
  std::ifstream in{std::string(bareName), std::ios::binary | std::ios::ate};
  if (!in) return std::nullopt;
  // In one piece of the file's size: a large virus list neither grows the
  // text step by step nor holds it twice on the way.
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string contents(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(contents.data(), size)) return std::nullopt;
  return contents;
}

std::optional<std::string> InMemoryDataFiles::Read(std::string_view bareName) {
  const auto it = files_.find(bareName);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorix::platform
