#pragma once

#include <cstdint>
#include <string_view>

namespace quorix::fsys {
class SimFile;
}

namespace quorix::virus {

struct VirusEntry;

// What a look examines: something on a disk (a file, its size, a boot
// sector) or main memory.
enum class Place : std::uint8_t { Disk, Memory };

// The virus engine as the tools and the windows watch it: which virus is
// planted, whether a virus is in memory and what it hides. The rules behind
// the answers are the engine's alone.
class Observation {
 public:
  // The planted virus as the catalogue holds it; none before the first planting.
  virtual const VirusEntry* ActiveVirus() const = 0;
  // The planted virus is the user-defined "UVO".
  virtual bool ActiveIsUserVirus() const = 0;
  // The name it stays resident under, exactly as in the catalogue (trailing
  // blanks included); empty for none.
  virtual std::string_view ActiveName() const = 0;
  // A virus is in memory: resident, or carried by the COMMAND.COM the last
  // boot loaded.
  virtual bool InMemory() const = 0;
  // The stealth rule: a resident stealth virus hides what it infected on the
  // disks from every look (DIR's sizes as a tool's search), but not itself
  // in memory.
  virtual bool Hides(Place place) const = 0;
  // The planted virus's program infection takes files of this one's kind:
  // .COM files for a COM infector, .EXE files for an EXE infector. (An
  // infector of COMMAND.COM alone takes that one file, no kind.)
  virtual bool InfectsKindOf(const fsys::SimFile& file) const = 0;

 protected:
  ~Observation() = default;
};

}  // namespace quorix::virus
