#pragma once

#include <string>

#include "fsys/write_request.h"

namespace quorix::tools {

// What the resident watch guard asks about, as the last run of RUVOVARA left
// it, and the last answer given to its question. Kept after an unload; a
// load switches every guard on again.
struct WatchSettings {
  std::string answer;
  bool deleteGuard = false;
  bool formatGuard = false;
  bool fileWriteGuard = false;
  bool sectorWriteGuard = false;
  bool stayResidentGuard = false;

  bool Guards(fsys::WriteKind kind) const {
    switch (kind) {
      case fsys::WriteKind::DeleteFiles:
        return deleteGuard;
      case fsys::WriteKind::FormatHardDisk:
      case fsys::WriteKind::FormatFloppy:
        return formatGuard;
      case fsys::WriteKind::WriteFile:
        return fileWriteGuard;
      case fsys::WriteKind::WriteSector:
        return sectorWriteGuard;
      case fsys::WriteKind::StayResident:
        return stayResidentGuard;
    }
    return false;
  }
};

}  // namespace quorix::tools
