/*
 * Saves, lists and reads laboratory files, giving failures of saving and reading back as sentences
 * for the user. Save and Read check the name before they build a path from it, and Read then
 * shares ReadLaboratoryPath with callers that bring a path of their own. Names lists what passes
 * the same name check.
 */
#include "platform/laboratory_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/laboratory_name.h"
#include "platform/system_reason.h"
#include "platform/text_file.h"
#include "platform/user_dirs.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

std::string FileName(std::string_view name) { return std::string(name) + std::string(kLaboratoryExtension); }

}  // namespace

std::string LaboratoryFolder::Save(std::string_view name, std::string_view text) const {
  if (const auto problem = LaboratoryNameProblem(name)) return *problem;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return "The folder " + folder_.string() + " cannot be made: " + error.message();
  const fs::path target = folder_ / FileName(name);
  fs::path part = target;
  // += lengthens the file name itself, where /= would name an entry inside a folder. Lying beside
  // the target, the part can be renamed over it without crossing file systems.
  part += ".part";
  if (const std::string why = WriteTextFile(part, text); !why.empty()) {
    fs::remove(part, error);
    return FileName(name) + " cannot be written: " + why;
  }
  fs::rename(part, target, error);
  if (error) {
    // A second error code, because error still holds the rename's reason for the message below.
    std::error_code ignored;
    fs::remove(part, ignored);
    return FileName(name) + " cannot be written: " + error.message();
  }
  return {};
}

std::vector<std::string> LaboratoryFolder::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives an empty list. increment clears the error an entry's type
  // check may have left, so such an entry is skipped and the listing goes on.
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const auto name = LaboratoryNameOfFile(it->path().filename().string());
    if (name && !LaboratoryNameProblem(*name)) names.push_back(*name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

LaboratoryRead LaboratoryFolder::Read(std::string_view name) const {
  if (const auto problem = LaboratoryNameProblem(name)) return LaboratoryRead{std::nullopt, *problem};
  return ReadLaboratoryPath((folder_ / FileName(name)).string());
}

fs::path DocumentsLaboratoryFolder() {
  constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR";
  return UserFolder(ProcessUserFolderSources(kDocumentsKey.data()), kDocumentsKey) / "QUORIX";
}

LaboratoryRead ReadLaboratoryPath(const std::string& path) {
  const std::string shown(FileNameOf(path));
  struct stat about {};
  // fopen can succeed on a folder and fail only at the read, so folders are told apart first. When
  // stat itself fails, fopen is left to give the reason.
  if (stat(path.c_str(), &about) == 0 && S_ISDIR(about.st_mode))
    return LaboratoryRead{std::nullopt, shown + " is a folder"};
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return LaboratoryRead{std::nullopt, shown + " cannot be read: " + SystemReason(errno)};
  std::string text;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
    text.append(chunk, got);
    // Tested after each chunk, so text never grows more than 4096 bytes past the limit; a file of
    // exactly the limit passes.
    if (text.size() > kLaboratoryFileMax) {
      std::fclose(in);
      return LaboratoryRead{std::nullopt, shown + " is too large for a laboratory"};
    }
  }
  // fread gives 0 at the end and on an error alike; ferror tells them apart and needs the stream
  // still open.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return LaboratoryRead{std::nullopt, shown + " cannot be read: " + SystemReason(errno)};
  return LaboratoryRead{LaboratoryFile{LaboratoryNameOfPath(path), std::move(text)}, {}};
}

}  // namespace quorix::platform
