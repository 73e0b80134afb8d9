#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "fsys/program_behaviour.h"
#include "fsys/sim_date_time.h"
#include "fsys/sim_file.h"

namespace quorix::dos {

// A file the machine comes with; SYS and FORMAT /S write the system files
// anew exactly as the preset disks carry them.
struct PresetFile {
  std::string_view base;
  std::string_view ext;
  std::int32_t size;
  std::uint16_t attributes;
  fsys::ProgramBehaviour behaviour;
};

// Every preset entry carries the same stamp, year 86 as the old disks had it.
inline constexpr fsys::SimDateTime kPresetStamp{86, 5, 28, 12, 0, 10};
inline constexpr std::uint16_t kSystemFile = fsys::SimFile::kReadOnly | fsys::SimFile::kHidden;

inline constexpr PresetFile kIbmIo{"IBMIO", "SYS", 16358, kSystemFile, fsys::ProgramBehaviour::NotAProgram};
inline constexpr PresetFile kIbmDos{"IBMDOS", "SYS", 28464, kSystemFile, fsys::ProgramBehaviour::NotAProgram};
inline constexpr PresetFile kCommand{"COMMAND", "COM", 26214, 0, fsys::ProgramBehaviour::NotSimulated};

// A fresh record of the preset file, not yet in any directory.
std::shared_ptr<fsys::SimFile> MakePresetFile(const PresetFile& preset);

}  // namespace quorix::dos
