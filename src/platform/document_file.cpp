/*
 * Finds the user's documents folder with a name to show for it, and writes documents there. A
 * successful save reports that shown name as the document's place.
 */
#include "platform/document_file.h"

#include <string>
#include <system_error>

#include "platform/text_file.h"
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
  // A trailing slash leaves no filename, so "/data/Docs/" takes "Docs" from its parent path; the
  // root has neither and shows as "/".
  const fs::path last = path.has_filename() ? path.filename() : path.parent_path().filename();
  return {path, last.empty() ? path.string() : last.string()};
}

SavedDocument SaveDocumentFile(const KnownFolder& folder, std::string_view name, std::string_view text) {
  const fs::path path = folder.path / std::string(name);
  std::error_code ignored;
  // Asked before the write, since afterwards a new file could not be told from one already there.
  const bool existed = fs::exists(path, ignored);
  const std::string why = WriteTextFile(path, text);
  if (why.empty()) return SavedDocument{true, folder.name};
  if (!existed) fs::remove(path, ignored);
  return SavedDocument{false, why};
}

}  // namespace quorix::platform
