#include "platform/data_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <system_error>

#include "platform/system_reason.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// C streams set errno on every failure, so the reason is the system's own;
// the C++ file streams neither promise that nor stay quiet: reading a folder
// through them throws out of the middle of the read.
DataFile Failed(int error) {
  if (error == ENOENT) return DataFile::Missing();
  return DataFile::Unreadable(SystemReason(error));
}

// Anything of that name, a folder, a file that cannot be read or a symbolic
// link that leads nowhere (or round in a loop) included.
bool IsThere(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Whether the absolute `path` lies inside the absolute `folder`, compared
// after normalising (a trailing slash on the folder does not count).
bool IsInside(const fs::path& path, const fs::path& folder) {
  const fs::path p = path.lexically_normal();
  const fs::path f = folder.lexically_normal();
  const auto fEnd = std::mismatch(f.begin(), f.end(), p.begin(), p.end()).first;
  return fEnd == f.end() || (std::next(fEnd) == f.end() && fEnd->empty());
}

constexpr std::string_view kSourceTree = "source tree";

// A place keeps the shipped lessons in its lessons/ folder; the source tree
// keeps them beside data/, where the installation takes them from.
fs::path LessonsOf(const DataPlace& place) {
  return place.label == kSourceTree ? place.folder.parent_path() / "lessons" : place.folder / "lessons";
}

bool Counts(const DataPlace& place) {
  if (place.folder.empty()) return false;
  return place.onlyWith.empty() || IsThere(place.folder / place.onlyWith);
}

}  // namespace

DataFile ReadWholeFile(const std::string& path) {
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) return Failed(errno);
  std::string bytes;
  // Room for a plain file's whole size at once: a large virus list then
  // neither grows step by step nor is held twice on the way.
  struct stat about {};
  if (fstat(fileno(file.get()), &about) == 0 && S_ISREG(about.st_mode) && about.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(about.st_size));
  }
  char buffer[1 << 14];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) return Failed(errno);
  return DataFile::Contents(std::move(bytes));
}

std::string CannotBeRead(std::string_view bareName, std::string_view reason) {
  return std::string(bareName) + " cannot be read: " + std::string(reason);
}

DataFile DirectoryDataFiles::Read(std::string_view bareName) { return ReadWholeFile(std::string(bareName)); }

DataSearch ProcessDataSearch() {
  DataSearch search;
  if (const char* variable = std::getenv("QUORIX_DATA"); variable != nullptr && *variable != '\0') {
    search.dataVariable = fs::path(variable);
  }
  std::error_code ignored;
  search.currentFolder = fs::current_path(ignored);
  search.executable = fs::read_symlink("/proc/self/exe", ignored);
#ifdef QUORIX_INSTALLED_DATA_FROM_BIN
  search.installedFromExecutable = QUORIX_INSTALLED_DATA_FROM_BIN;
#endif
#if defined(QUORIX_BUILD_FOLDER) && defined(QUORIX_SOURCE_DATA)
  search.buildFolder = QUORIX_BUILD_FOLDER;
  search.sourceData = QUORIX_SOURCE_DATA;
#endif

  return search;
}

std::vector<DataPlace> DataSearchOrder(const DataSearch& search) {
  std::vector<DataPlace> places;
  places.push_back({"QUORIX_DATA", search.dataVariable.value_or(fs::path()), ""});
  places.push_back({"current folder", search.currentFolder, "virlist.txt"});
  if (!search.executable.empty() && !search.installedFromExecutable.empty()) {
    places.push_back({"installed data",
                      (search.executable.parent_path() / search.installedFromExecutable).lexically_normal(),
                      ""});
  }
  if (!search.executable.empty() && !search.buildFolder.empty() &&
      IsInside(search.executable, search.buildFolder)) {
    places.push_back({std::string(kSourceTree), search.sourceData, ""});
  }
  return places;
}

std::optional<fs::path> SearchedDataFiles::Find(std::string_view bareName) const {
  for (const DataPlace& place : places_) {
    if (Counts(place) && IsThere(place.folder / bareName)) return place.folder;
  }
  return std::nullopt;
}

std::optional<fs::path> SearchedDataFiles::FindLesson(std::string_view name) const {
  for (const fs::path& folder : LessonFolders()) {
    const fs::path lesson = folder / (std::string(name) + ".qs");
    std::error_code ignored;
    if (fs::is_regular_file(lesson, ignored)) return lesson;
  }
  return std::nullopt;
}

std::vector<fs::path> SearchedDataFiles::LessonFolders() const {
  std::vector<fs::path> folders;
  for (const DataPlace& place : places_) {
    if (!place.folder.empty() && Counts(place)) folders.push_back(LessonsOf(place));
  }
  return folders;
}

std::vector<std::string> SearchedDataFiles::LessonPlacesLooked() const {
  std::vector<std::string> lines;
  for (const DataPlace& place : places_) {
    if (!place.folder.empty() && Counts(place))
      lines.push_back(place.label + ": " + LessonsOf(place).string());
  }
  return lines;
}

DataFile SearchedDataFiles::Read(std::string_view bareName) {
  const std::optional<fs::path> folder = Find(bareName);
  if (!folder) return DataFile::Missing();
  DataFile file = ReadWholeFile((*folder / bareName).string());
  // Found, yet not there to open: a link to nothing, which is no missing file.
  if (file.status == DataFile::Status::Missing) return DataFile::Unreadable(SystemReason(ENOENT));
  return file;
}

std::vector<std::string> SearchedDataFiles::PlacesLooked() const {
  std::vector<std::string> lines;
  for (const DataPlace& place : places_) {
    const std::string where = place.folder.empty() ? "(not set)" : place.folder.string();
    lines.push_back(place.label + ": " + where);
  }
  return lines;
}

std::unique_ptr<SearchedDataFiles> FindDataFiles() {
  return std::make_unique<SearchedDataFiles>(DataSearchOrder(ProcessDataSearch()));
}

DataFile InMemoryDataFiles::Read(std::string_view bareName) {
  const auto it = files_.find(bareName);
  if (it == files_.end()) return DataFile::Missing();
  return it->second;
}

}  // namespace quorix::platform
