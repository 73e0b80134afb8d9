/*
 * Keeps a simulated file's infection, self-check and checksum marks in step as it is infected,
 * cured, signed and unsigned. Signing moves size and disk space together; infection only notes its
 * growth here. RecordChecksum sets the state later changes are judged against.
 */
#include "fsys/sim_file.h"

#include <utility>

#include "fsys/messages.h"
#include "fsys/sim_disk.h"

namespace quorix::fsys {

SimFile::SimFile(FileName83 fileName, std::int32_t bytes, SimDateTime made, std::uint16_t attributes,
                 ProgramBehaviour runs)
    : name(std::move(fileName)), size(bytes), stamp(made), behaviour(runs) {
  SetAttributes(attributes);
}

bool SimFile::Infect(std::uint16_t g) {
  if (infected_) return false;
  growth_ = g;
  infected_ = true;
  if (selfChecked) selfCheckAlarm = true;
  // Toggled, not set: a checksum recorded while infected starts at false, and the cure then turns
  // it true.
  if (checksumRecorded) changedByInfection = !changedByInfection;
  return true;
}

void SimFile::Disinfect(Exactness exactness) {
  if (!infected_) return;
  growth_ = 0;
  infected_ = false;
  if (selfChecked) {
    // An exact cure undoes the change the alarm saw; any other cure is a change.
    selfCheckAlarm = !(selfCheckAlarm && exactness == Exactness::Exact);
  }
  if (checksumRecorded) changedByInfection = !changedByInfection;
}

bool SimFile::AddSelfCheck(SimDisk& disk, const SimDateTime& now, std::string& lastError) {
  if (selfChecked) return false;
  // Charged before any mark changes, so a refusal leaves the file as it was.
  if (!disk.Charge(kSelfCheckSize)) {
    lastError = message::kInsufficientSpace;
    return false;
  }
  selfChecked = true;
  // Signing an infected file accepts that state, so even an exact cure later raises the alarm.
  selfCheckAlarm = false;
  if (checksumRecorded) changedBySigning = true;
  size += kSelfCheckSize;
  stamp = now;
  return true;
}

bool SimFile::RemoveSelfCheck(SimDisk& disk) {
  if (!selfChecked) return false;
  selfChecked = false;
  selfCheckAlarm = false;
  if (checksumRecorded) changedBySigning = !changedBySigning;
  size -= kSelfCheckSize;
  disk.Credit(kSelfCheckSize);
  return true;
}

void SimFile::RecordChecksum() {
  checksumRecorded = true;
  changedBySigning = false;
  changedByInfection = false;
}

std::uint16_t SimFile::Attributes() const {
  return static_cast<std::uint16_t>((readOnly ? kReadOnly : 0) | (hidden ? kHidden : 0));
}

void SimFile::SetAttributes(std::uint16_t word) {
  // Any set bit in a byte counts: 0x2000 sets hidden and reads back as 0x0100.
  readOnly = (word & 0x00FF) != 0;
  hidden = (word & 0xFF00) != 0;
}

}  // namespace quorix::fsys
