#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ring_list.h"
#include "fsys/file_name.h"
#include "fsys/program_behaviour.h"
#include "fsys/sim_date_time.h"

namespace quorix::fsys {

class SimDisk;

// How a cure treats a self-check whose alarm the infection raised: an exact
// cure restores the program so that the self-check is content again.
enum class Exactness : std::uint8_t { Exact, Inexact };

// One file. There are no contents: a virus or a tool only changes these marks
// and sizes. Files are held by shared ownership (see RingList), so the file
// of a running program stays valid even when a damage wipes its disk.
class SimFile : public base::RingNode {
 public:
  static constexpr std::uint16_t kReadOnly = 0x0001;  // low byte of the attribute word
  static constexpr std::uint16_t kHidden = 0x0100;    // high byte
  static constexpr std::int32_t kSelfCheckSize = 100;

  SimFile(FileName83 fileName, std::int32_t bytes, SimDateTime made, std::uint16_t attributes,
          ProgramBehaviour runs);

  // An exact copy: name, sizes, stamp, attributes, every mark, behaviour.
  // (COPY's exception for a directory virus belongs to the virus engine.)
  std::shared_ptr<SimFile> MakeCopy() const { return std::make_shared<SimFile>(*this); }

  FileName83 name;
  std::int32_t size = 0;  // own length, the 100 bytes of a self-check included
  SimDateTime stamp;
  bool readOnly = false;
  bool hidden = false;
  bool selfChecked = false;         // the signer appended a self-check
  bool selfCheckAlarm = false;      // that self-check would now report a change
  bool checksumRecorded = false;    // the checksum tool holds a checksum of this file
  bool changedByInfection = false;  // toggled by each infection and cure while recorded
  bool changedBySigning = false;    // set by signing, toggled by unsigning while recorded
  ProgramBehaviour behaviour = ProgramBehaviour::NotAProgram;

  bool Infected() const { return infected_; }
  // What the infecting virus added; 0 for a clean file.
  std::uint16_t Growth() const { return growth_; }
  // What the file costs in free space.
  std::int32_t TotalSize() const { return size + growth_; }

  // Costs 100 bytes of the disk and stamps the file with now. False without a
  // message when already signed; "Insufficient disk space" below 100 free.
  bool AddSelfCheck(SimDisk& disk, const SimDateTime& now, std::string& lastError);
  // Gives the 100 bytes back; the stamp stays. False when not signed.
  bool RemoveSelfCheck(SimDisk& disk);

  void RecordChecksum();
  void DropChecksum() { checksumRecorded = false; }
  bool ChecksumChanged() const { return checksumRecorded && (changedByInfection || changedBySigning); }
  bool SelfCheckFires() const { return selfChecked && selfCheckAlarm; }
  bool IsModified() const { return infected_ || selfChecked; }

  // Low byte read-only, high byte hidden: 0x0101 is both.
  std::uint16_t Attributes() const;
  void SetAttributes(std::uint16_t word);
  bool IsReadOnly() const { return readOnly; }
  bool IsHidden() const { return hidden; }

 private:
  // A file is infected and cured only by its disk (SimDisk::InfectFile and
  // DisinfectFile), which charges the growth and counts its infected files.
  friend class SimDisk;
  // The marks of an infection and of a cure. False when already infected
  // (nothing changes).
  bool Infect(std::uint16_t g);
  void Disinfect(Exactness exactness);

  std::uint16_t growth_ = 0;
  bool infected_ = false;
};

}  // namespace quorix::fsys
