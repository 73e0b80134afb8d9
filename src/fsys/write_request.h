#pragma once

#include <cstdint>
#include <string>

namespace quorix::fsys {

enum class WriteKind : std::uint8_t {
  StayResident = 0,    // a program tries to stay resident in memory
  FormatHardDisk = 1,  // FORMAT of drive C:
  FormatFloppy = 2,    // FORMAT of drive A:
  WriteSector = 3,     // boot or other sector; target "in A:"
  DeleteFiles = 4,     // DEL and ERASE
  WriteFile = 5,       // a file (C:\COMMAND.COM) or directory entries (in C:\DOS\.)
};

// What a writer hands to the resident watch guard before it writes. Every
// writer: GuardCheck on the shared request, and when it is refused abandon the
// write without a word (the guard has spoken). See FileSystem::GuardCheck.
struct WriteRequest {
  static constexpr std::size_t kTargetMax = 255;

  std::string target;
  WriteKind kind = WriteKind::StayResident;
  bool refused = false;

  bool IsRefused() const { return refused; }
};

}  // namespace quorix::fsys
