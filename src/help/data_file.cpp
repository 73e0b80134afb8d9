/*
 * Reads a whole data file and turns either kind of failure into a report and the end of the
 * process, so a caller gets the bytes or is never returned to.
 */
#include "help/data_file.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/text_output.h"

namespace quorix::help {
namespace {

[[noreturn]] void Stop(std::string_view why, const std::vector<std::string>& placesLooked = {}) {
  std::string report = "Runtime error " + std::to_string(kFileNotFound) + ": " + std::string(why) + '\n';
  if (!placesLooked.empty()) report += "Looked for it in:\n";
  for (const std::string& place : placesLooked) report += "  " + place + '\n';
  platform::StandardError().Write(report);
  // std::exit does not unwind the stack, so the destructors of the callers' local objects do not
  // run.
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
  // The bytes are a member of a local, which a plain return would copy; the move hands the text
  // over.
  return std::move(file.bytes);
}

}  // namespace quorix::help
