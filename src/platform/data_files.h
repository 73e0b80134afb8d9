#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::platform {

// The program's data files (the virus list, the help and information texts,
// the virus picture), each read whole by its bare name. Nothing when the file
// cannot be read; what the bytes mean is the reader's business.
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  virtual std::optional<std::string> Read(std::string_view bareName) = 0;
};

// Reads them from the current directory, as the program does.
class DirectoryDataFiles : public DataFiles {
 public:
  std::optional<std::string> Read(std::string_view bareName) override;
};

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
