#pragma once

#include <string>
#include <string_view>

namespace quorix::platform {
class DataFiles;
}

namespace quorix::help {

// The run-time error code with which the program stops when a help or
// information file cannot be read (the code for a file that is not found).
inline constexpr int kFileNotFound = 2;

// The whole file. The help texts are part of the laboratory: without one it
// cannot go on, so a missing file, or one that is there but cannot be read,
// ends the program with the run-time error report on the text output
// ("Runtime error 2: ...", with the reason) and the code of a missing file.
std::string ReadOrStop(platform::DataFiles& dataFiles, std::string_view bareName);

}  // namespace quorix::help
