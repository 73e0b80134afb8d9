/*
 * Matches a change in the simulation against the topic on show, so that the Info window rebuilds
 * only when its text is affected.
 */
#include "shell/info/info_topic.h"

#include "base/notifications.h"

namespace quorix::shell {

bool NoticeConcerns(const ShownTopic& shown, const Notice& notice) {
  switch (notice.change) {
    case Change::Disk:
      // Disks are compared by address; the null test keeps a notice without a disk from matching a
      // page without one.
      return shown.topic == InfoTopic::Disk && shown.disk != nullptr && shown.disk == notice.disk;
    case Change::MainMemory:
      return shown.topic == InfoTopic::MainMemory;
    case Change::Infection:
      return shown.topic == InfoTopic::RemovalAdvice;
    case Change::ChosenVirus:
      return shown.topic == InfoTopic::Virus;
  }
  return false;
}

std::string FloppyTitle(int number) { return "Disk no. " + std::to_string(number); }

}  // namespace quorix::shell
