#include "platform/data_files.h"

#include <fstream>
#include <iterator>

namespace quorix::platform {

std::optional<std::string> DirectoryDataFiles::Read(std::string_view bareName) {
  std::ifstream in{std::string(bareName), std::ios::binary};
  if (!in) return std::nullopt;
  std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return contents;
}

std::optional<std::string> InMemoryDataFiles::Read(std::string_view bareName) {
  const auto it = files_.find(bareName);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorix::platform
