#pragma once

#include <memory>
#include <string_view>

namespace quorix::dos {
struct Pc;
}
namespace quorix::fsys {
class SimDir;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::dos {

// The program file a command word names: in dir first, then along the search
// path, with the extensions COM, EXE and BAT tried in turn when none is given.
// Only one directory level is looked up per entry (A:\TOOLS, not A:\TOOLS\BIN);
// an A:\ entry waits for a disk, an entry on any drive but A: and C: writes
// "Invalid drive". None when nothing is found or an event interrupted the search.
std::shared_ptr<fsys::SimFile> FindProgram(Pc& pc, std::string_view name, const fsys::SimDir& dir,
                                           std::string_view searchPath);

}  // namespace quorix::dos
