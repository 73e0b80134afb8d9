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
  std::int32_t size = 0;     // own length, the 100 bytes of a self-check included
  std::uint16_t growth = 0;  // what the infecting virus added
  SimDateTime stamp;
  bool infected = false;
  bool readOnly = false;
  bool hidden = false;
  bool selfChecked = false;         // the signer appended a self-check
  bool selfCheckAlarm = false;      // that self-check would now report a change
  bool checksumRecorded = false;    // the checksum tool holds a checksum of this file
  bool changedByInfection = false;  // toggled by each infection and cure while recorded
  bool changedBySigning = false;    // set by signing, toggled by unsigning while recorded
  ProgramBehaviour behaviour = ProgramBehaviour::NotAProgram;

  // What the file costs in free space.
  std::int32_t TotalSize() const { return size + growth; }

  // The marks of an infection and of a cure. False when already infected
  // (nothing changes). They leave the disk's free space alone: for a file on
  // a disk, SimDisk::InfectFile and DisinfectFile charge and credit it.
  bool Infect(std::uint16_t g);
  void Disinfect(Exactness exactness);

  // Costs 100 bytes of the disk and stamps the file with now. False without a
  // message when already signed; "Insufficient disk space" below 100 free.
  bool AddSelfCheck(SimDisk& disk, const SimDateTime& now, std::string& lastError);
  // Gives the 100 bytes back; the stamp stays. False when not signed.
  bool RemoveSelfCheck(SimDisk& disk);

  void RecordChecksum();
  void DropChecksum() { checksumRecorded = false; }
  bool ChecksumChanged() const { return checksumRecorded && (changedByInfection || changedBySigning); }
  bool SelfCheckFires() const { return selfChecked && selfCheckAlarm; }
  bool IsModified() const { return infected || selfChecked; }

  // Low byte read-only, high byte hidden: 0x0101 is both.
  std::uint16_t Attributes() const;
  void SetAttributes(std::uint16_t word);
  bool IsReadOnly() const { return readOnly; }
  bool IsHidden() const { return hidden; }
};

}  // namespace quorix::fsys
