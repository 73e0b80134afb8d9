#pragma once

namespace quorix {
class Lab;
}
namespace quorix::help {
class PageBuilder;
}

namespace quorix::shell {

// What the virus in the machine is and where it sits, as the advice needs it.
struct InfectionState {
  bool fileVirus = false;  // infects COMMAND.COM, COM or EXE files
  bool bootVirus = false;  // infects boot sectors or the partition table
  bool inMemory = false;   // resident, or the COMMAND.COM that was booted is infected
  int insertedFloppy = 0;  // 1 to 5, or 0 for an empty drive A:
};

// The steps that get rid of the current virus, for a machine in which a disk
// is infected: a cold boot from a clean disk first when the virus is in
// memory, then deleting the infected files and formatting the infected disks.
void AddRemovalSteps(help::PageBuilder& builder, Lab& lab, const InfectionState& state);

}  // namespace quorix::shell
