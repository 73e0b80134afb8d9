#include "platform/document_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/user_dirs.h"

namespace quorix::platform {

namespace fs = std::filesystem;

KnownFolder DocumentsFolder() {
  constexpr const char* kKey = "XDG_DOCUMENTS_DIR";
  const UserFolderSources sources = ProcessUserFolderSources(kKey);
  const fs::path path = UserFolder(sources, kKey);
  // Named as the pictures folder is: the home folder as such, else its last part.
  if (sources.home && (path / "").lexically_normal() == (fs::path(*sources.home) / "").lexically_normal())
    return {path, "the home folder"};
  const fs::path last = path.has_filename() ? path.filename() : path.parent_path().filename();
  return {path, last.empty() ? path.string() : last.string()};
}

SavedDocument SaveDocumentFile(const KnownFolder& folder, std::string_view name, std::string_view text) {
  const fs::path path = folder.path / std::string(name);
  std::error_code ignored;
  const bool existed = fs::exists(path, ignored);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return SavedDocument{false, std::strerror(errno)};
  std::string why;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) why = std::strerror(errno);
  if (std::fclose(out) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty()) return SavedDocument{true, folder.name};
  if (!existed) fs::remove(path, ignored);
  return SavedDocument{false, why};
}

}  // namespace quorix::platform
