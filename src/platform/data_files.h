#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::platform {

// The program's data files (the virus list, the help and information texts,
// the virus picture), each read whole by its bare name. Nothing when the file
// cannot be read; what the bytes mean is the reader's business.
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  virtual std::optional<std::string> Read(std::string_view bareName) = 0;
  // Where a file was looked for, one line a place, in the order looked: what
  // the not-found message names. None for files that live in no folder.
  virtual std::vector<std::string> PlacesLooked() const { return {}; }
};

// Reads them from the current directory.
class DirectoryDataFiles : public DataFiles {
 public:
  std::optional<std::string> Read(std::string_view bareName) override;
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

// Reads each file from the first place in the order that holds it.
class SearchedDataFiles : public DataFiles {
 public:
  explicit SearchedDataFiles(std::vector<DataPlace> places) : places_(std::move(places)) {}
  std::optional<std::string> Read(std::string_view bareName) override;
  std::vector<std::string> PlacesLooked() const override;
  // The folder a file is read from; none when no place holds it.
  std::optional<std::filesystem::path> Find(std::string_view bareName) const;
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
    files_[std::string(bareName)] = std::move(contents);
  }
  void Remove(std::string_view bareName) { files_.erase(std::string(bareName)); }
  std::optional<std::string> Read(std::string_view bareName) override;

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace quorix::platform
