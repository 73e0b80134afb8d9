#pragma once

#include <cstdint>
#include <string>

namespace quorix {
struct Notice;
}
namespace quorix::fsys {
class SimDisk;
}

namespace quorix::shell {

// What the Info window shows; its title only draws it.
enum class InfoTopic : std::uint8_t {
  None,           // nothing yet: the window before its first topic
  Virus,          // the chosen virus's description, or what viruses do
  RemovalAdvice,  // how to get rid of the virus
  MainMemory,     // the programs in main memory
  Disk,           // the status and file tree of one disk
};

// The topic shown, with its disk for InfoTopic::Disk.
struct ShownTopic {
  InfoTopic topic = InfoTopic::None;
  const fsys::SimDisk* disk = nullptr;
};

// Whether a change concerns what the window shows: a disk's change only the
// page of that disk, every other change the one topic that lists it.
bool NoticeConcerns(const ShownTopic& shown, const Notice& notice);

// "Disk no. 1" to "Disk no. 5".
std::string FloppyTitle(int number);

}  // namespace quorix::shell
