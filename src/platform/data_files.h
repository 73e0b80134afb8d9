#pragma once

#include <map>
#include <string>
#include <string_view>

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
DataFile ReadWholeFile(std::string_view path);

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
};

// Reads them from the current directory, as the program does.
class DirectoryDataFiles : public DataFiles {
 public:
  DataFile Read(std::string_view bareName) override;
};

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
