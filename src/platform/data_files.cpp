#include "platform/data_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace quorix::platform {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// C streams set errno on every failure, so the reason is the system's own;
// the C++ file streams neither promise that nor stay quiet: reading a folder
// through them throws out of the middle of the read.
DataFile Failed(int error) {
  if (error == ENOENT) return DataFile::Missing();
  return DataFile::Unreadable(std::strerror(error));
}

}  // namespace

std::string CannotBeRead(std::string_view bareName, std::string_view reason) {
  return std::string(bareName) + " cannot be read: " + std::string(reason);
}

DataFile ReadWholeFile(std::string_view path) {
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(std::string(path).c_str(), "rb"));
  if (!file) return Failed(errno);
  std::string bytes;
  char buffer[1 << 14];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) return Failed(errno);
  return DataFile::Contents(std::move(bytes));
}

DataFile DirectoryDataFiles::Read(std::string_view bareName) { return ReadWholeFile(bareName); }

DataFile InMemoryDataFiles::Read(std::string_view bareName) {
  const auto it = files_.find(bareName);
  if (it == files_.end()) return DataFile::Missing();
  return it->second;
}

}  // namespace quorix::platform
