#pragma once

#include <cstdint>

#include "tools/tool_framework.h"

namespace quorix::tools {

inline constexpr std::string_view kCleanerBanner = "RODIZADA  virus cleaner";

// RODIZADA [path] [/D]: recovers the boot sector, undoes the directory virus
// and recovers the infected programs it can; with /D deletes every infected
// program instead.
class CleanerTool : public AntivirusTool {
 public:
  CleanerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args);

 private:
  std::string_view Banner() const override { return kCleanerBanner; }
  void Work() override;
  void CleanDrives();
  // False when the guard refused the recovery.
  bool RecoverBootSector(fsys::SimDisk& disk);
  void RecoverBadCluster(fsys::SimDisk& disk);
  void CleanDirectory(fsys::SimDisk& disk, fsys::SimDir& directory, const DriveSpec& spec);
  bool Recoverable(const fsys::SimFile& file) const;
  // True to go on: the file is not read-only, or the user answered Y.
  bool ConfirmReadOnly(const fsys::SimFile& file, const std::string& path, std::string_view question);
  void ReportCleanResult(fsys::SimDisk& disk, const std::string& dirText);

  bool bootRecovered_ = false;      // in the whole run
  bool bootLineRecovered_ = false;  // on the current drive argument
  std::uint16_t filesHandled_ = 0;  // on the current drive argument
  bool recoverMode_ = true;
  bool deleteMode_ = false;
};

}  // namespace quorix::tools
