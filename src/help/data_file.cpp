#include "help/data_file.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/data_files.h"

namespace quorix::help {
namespace {

[[noreturn]] void Stop(std::string_view why, const std::vector<std::string>& placesLooked = {}) {
  std::cerr << "Runtime error " << kFileNotFound << ": " << why << '\n';
  if (!placesLooked.empty()) std::cerr << "Looked for it in:\n";
  for (const std::string& place : placesLooked) std::cerr << "  " << place << '\n';
  std::exit(kFileNotFound);
}

}  // namespace

std::string ReadOrStop(platform::DataFiles& dataFiles, std::string_view bareName) {
  platform::DataFile file = dataFiles.Read(bareName);
  switch (file.status) {
    case platform::DataFile::Status::Read:
      break;
    case platform::DataFile::Status::Missing:
      Stop(std::string(bareName) + " cannot be read (file not found)", dataFiles.PlacesLooked());
    case platform::DataFile::Status::Unreadable:
      Stop(platform::CannotBeRead(bareName, file.reason));
  }
  return std::move(file.bytes);
}

}  // namespace quorix::help
