// The page's system reasons. Its files all lie in its memory, put there by
// the page itself, so a read there can fail only in the few ways below; a
// table of these words spares the page the C library's table of them all.
#include "platform/system_reason.h"

#include <cerrno>
#include <string_view>

namespace quorix::platform {

std::string SystemReason(int error) {
  struct Reason {
    int error;
    std::string_view words;  // as the C library of the page says them
  };
  static constexpr Reason kReasons[] = {
      {ENOENT, "No such file or directory"},
      {ENOTDIR, "Not a directory"},
      {EISDIR, "Is a directory"},
      {ELOOP, "Symbolic link loop"},
      {ENAMETOOLONG, "Filename too long"},
      {EACCES, "Permission denied"},
      {ENOMEM, "Out of memory"},
      {EIO, "I/O error"},
  };
  for (const Reason& reason : kReasons) {
    if (reason.error == error) return std::string(reason.words);
  }
  return "error " + std::to_string(error);
}

}  // namespace quorix::platform
