#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace quorix::platform {

// Laboratories kept as NAME.qlab files in one folder: the window's
// QUORIX folder among the user's documents, or a folder a test names.
// Nothing is written but NAME.qlab there (through a NAME.qlab.part beside it,
// renamed once it is complete, so that a failed save leaves the old file).
class LaboratoryFolder {
 public:
  explicit LaboratoryFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The folder is made when it is missing. Empty on success, else why not.
  std::string Save(std::string_view name, std::string_view text) const;
  // The laboratories in the folder whose names could be typed, in name order.
  std::vector<std::string> Names() const;
  LaboratoryRead Read(std::string_view name) const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// QUORIX/ in the documents folder: XDG_DOCUMENTS_DIR, else the one
// user-dirs.dirs names, else the home folder.
std::filesystem::path DocumentsLaboratoryFolder();

// A laboratory file named on a command line or by a script, wherever it is;
// its name is the file's without ".qlab". Larger than kLaboratoryFileMax, it
// is refused. Plain C file calls, so that the page links no path library.
LaboratoryRead ReadLaboratoryPath(const std::string& path);

}  // namespace quorix::platform
