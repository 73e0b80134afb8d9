#include "platform/data_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::ifstream in{file, std::ios::binary};
  if (!in) return std::nullopt;
  std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return contents;
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// Whether the absolute `path` lies inside the absolute `folder`, compared
// after normalising (a trailing slash on the folder does not count).
bool IsInside(const fs::path& path, const fs::path& folder) {
  const fs::path p = path.lexically_normal();
  const fs::path f = folder.lexically_normal();
  const auto fEnd = std::mismatch(f.begin(), f.end(), p.begin(), p.end()).first;
  return fEnd == f.end() || (std::next(fEnd) == f.end() && fEnd->empty());
}

bool Counts(const DataPlace& place) {
  if (place.folder.empty()) return false;
  return place.onlyWith.empty() || IsFile(place.folder / place.onlyWith);
}

}  // namespace

std::optional<std::string> DirectoryDataFiles::Read(std::string_view bareName) {
  return ReadWhole(fs::path(bareName));
}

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
    places.push_back({"source tree", search.sourceData, ""});
  }
  return places;
}

std::optional<fs::path> SearchedDataFiles::Find(std::string_view bareName) const {
  for (const DataPlace& place : places_) {
    if (Counts(place) && IsFile(place.folder / bareName)) return place.folder;
  }
  return std::nullopt;
}

std::optional<std::string> SearchedDataFiles::Read(std::string_view bareName) {
  const std::optional<fs::path> folder = Find(bareName);
  if (!folder) return std::nullopt;
  return ReadWhole(*folder / bareName);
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

std::optional<std::string> InMemoryDataFiles::Read(std::string_view bareName) {
  const auto it = files_.find(bareName);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorix::platform
