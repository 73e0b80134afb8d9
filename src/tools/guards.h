#pragma once

#include <cstdint>
#include <string>

namespace quorix {
class Lab;
}
namespace quorix::fsys {
class SimDisk;
class SimFile;
enum class WriteKind : std::uint8_t;
}  // namespace quorix::fsys

namespace quorix::tools {

// The resident anti-virus guards and the program-start checks, as the DOS
// meets them. While no guard is resident and no file carries a self-check,
// nothing is stopped.
class Guards {
 public:
  explicit Guards(Lab& lab) : lab_(lab) {}

  // The resident stopper examines a program before it starts (the directory's
  // full path, its disk and the file); true when it stops the program.
  bool StopperStops(const std::string& directoryPath, fsys::SimDisk& disk, fsys::SimFile& file);
  // The self-check test of a signed program; true when it reports a change.
  bool SelfCheckReportsChange(fsys::SimFile& file);
  // WatchCheck: the resident watch guard examines a write (it may ask the
  // user); true when it refuses. False while the guard is not resident.
  bool WatchCheck(fsys::WriteKind /*kind*/, const std::string& /*target*/) { return false; }

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::tools
