#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorix::platform {

std::string WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return std::strerror(errno);
  std::string why;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) why = std::strerror(errno);
  if (std::fclose(out) != 0 && why.empty()) why = std::strerror(errno);
  return why;
}

}  // namespace quorix::platform
