#include "help/data_file.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/data_files.h"

namespace quorix::help {

std::string ReadOrStop(platform::DataFiles& dataFiles, std::string_view bareName) {
  auto contents = dataFiles.Read(bareName);
  if (!contents) {
    std::cerr << "Runtime error " << kFileNotFound << ": " << bareName
              << " cannot be read (file not found)\n";
    const std::vector<std::string> places = dataFiles.PlacesLooked();
    if (!places.empty()) std::cerr << "Looked for it in:\n";
    for (const std::string& place : places) std::cerr << "  " << place << '\n';
    std::exit(kFileNotFound);
  }
  return std::move(*contents);
}

}  // namespace quorix::help
