#include "help/data_file.h"

#include <cstdlib>
#include <iostream>

#include "platform/data_files.h"

namespace quorix::help {

std::string ReadOrStop(platform::DataFiles& dataFiles, std::string_view bareName) {
  auto contents = dataFiles.Read(bareName);
  if (!contents) {
    std::cerr << "Runtime error " << kFileNotFound << ": " << bareName
              << " cannot be read (file not found)\n";
    std::exit(kFileNotFound);
  }
  return std::move(*contents);
}

}  // namespace quorix::help
