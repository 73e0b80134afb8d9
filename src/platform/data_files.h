#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::platform {

// What reading one data file gave: all its bytes, or why there are none. A
// file that is not there and one that is there but gives no bytes (a folder
// in its place, no permission, a read error) are told apart, so that the
// program can say which.
struct DataFile {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::string bytes;   // the whole file, when Read
  std::string reason;  // the system's reason, when Unreadable ("Is a directory")

  static DataFile Contents(std::string bytes) { return {Status::Read, std::move(bytes), {}}; }
  static DataFile Missing() { return {}; }
  static DataFile Unreadable(std::string reason) { return {Status::Unreadable, {}, std::move(reason)}; }
  bool operator==(const DataFile&) const = default;
};

// Any file by its path, the same way; never throws.
DataFile ReadWholeFile(const std::string& path);

// The words every program uses for a file that is there but cannot be read:
// "virlist.txt cannot be read: Is a directory".
std::string CannotBeRead(std::string_view bareName, std::string_view reason);

// The program's data files (the virus list, the help and information texts,
// the virus picture), each read whole by its bare name; what the bytes mean
// is the reader's business. Reading never throws.
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  virtual DataFile Read(std::string_view bareName) = 0;
  // Where a file was looked for, one line a place, in the order looked: what
  // the not-found message names. None for files that live in no folder.
  virtual std::vector<std::string> PlacesLooked() const { return {}; }
};

// Reads them from the current directory (in the page, the root of its memory).
class DirectoryDataFiles : public DataFiles {
 public:
  DataFile Read(std::string_view bareName) override;
};

// One folder the data files may be in.
struct DataPlace {
  std::string label;             // how the usage text and the not-found message name it
  std::filesystem::path folder;  // empty: the place is not set
  // The folder counts only while it holds this file (empty: always). The
  // current folder counts only when it holds a virus list of its own.
  std::string onlyWith;

  bool operator==(const DataPlace&) const = default;
};

// What the search order is made from; ProcessDataSearch() fills it in from
// the running program, a test gives its own.
struct DataSearch {
  std::optional<std::filesystem::path> dataVariable;  // QUORIX_DATA, when set
  std::filesystem::path currentFolder;
  std::filesystem::path executable;  // empty when the system does not tell
  // The installed data folder relative to the executable's folder
  // ("../share/quorix"), so that a relocated install finds its data.
  std::filesystem::path installedFromExecutable;
  // A program still in the build folder reads the source tree's data/.
  std::filesystem::path buildFolder;
  std::filesystem::path sourceData;
};

DataSearch ProcessDataSearch();

// The places in the order they are looked in: QUORIX_DATA; the current
// folder when it holds virlist.txt (a teacher's own list wins); the installed
// data; the source tree's data/ for a program run from its build folder.
std::vector<DataPlace> DataSearchOrder(const DataSearch& search);

// Reads each file from the first place in the order that holds it. A place
// holds a name when anything of that name is there: a folder in place of the
// file, a file that cannot be read, or a symbolic link in a loop or to
// nothing, is reported with its reason, not passed over for another place's
// copy.
class SearchedDataFiles : public DataFiles {
 public:
  explicit SearchedDataFiles(std::vector<DataPlace> places) : places_(std::move(places)) {}
  DataFile Read(std::string_view bareName) override;
  std::vector<std::string> PlacesLooked() const override;
  // The folder a file is read from; none when no place holds it.
  std::optional<std::filesystem::path> Find(std::string_view bareName) const;
  // The shipped lesson NAME.qs from the first place whose lessons hold it:
  // a place keeps them in its lessons/ folder, the source tree beside data/.
  std::optional<std::filesystem::path> FindLesson(std::string_view name) const;
  // Each place's lessons folder that counts, in the search order, as
  // "label: folder" lines, and the folders themselves.
  std::vector<std::string> LessonPlacesLooked() const;
  std::vector<std::filesystem::path> LessonFolders() const;
  const std::vector<DataPlace>& places() const { return places_; }

 private:
  std::vector<DataPlace> places_;
};

// The data files of the running program, found as DataSearchOrder says.
std::unique_ptr<SearchedDataFiles> FindDataFiles();

// Hands out contents given to it; a name never given is a missing file. Lets a
// test try bad files without a folder of files.
class InMemoryDataFiles : public DataFiles {
 public:
  void Set(std::string_view bareName, std::string contents) {
    files_[std::string(bareName)] = DataFile::Contents(std::move(contents));
  }
  // The file is there but cannot be read, for the reason given.
  void SetUnreadable(std::string_view bareName, std::string reason) {
    files_[std::string(bareName)] = DataFile::Unreadable(std::move(reason));
  }
  void Remove(std::string_view bareName) { files_.erase(std::string(bareName)); }
  DataFile Read(std::string_view bareName) override;

 private:
  std::map<std::string, DataFile, std::less<>> files_;
};

}  // namespace quorix::platform
