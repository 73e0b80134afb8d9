/*
 * Writes a text in one go and reports the first failure in words.
 */
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>

#include "platform/system_reason.h"

namespace quorix::platform {

std::string WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return SystemReason(errno);
  std::string why;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) why = SystemReason(errno);
  // Closing flushes buffered bytes, so a full disk may show up just here.
  if (std::fclose(out) != 0 && why.empty()) why = SystemReason(errno);
  return why;
}

}  // namespace quorix::platform
