#pragma once

#include <cstdint>

#include "tools/tool_framework.h"

namespace quorix::tools {

inline constexpr std::string_view kCheckerBanner = "ZIRERAZU  checksum checker";

// ZIRERAZU [path] /A|/R|/C [+B|-B]: records checksums of files and boot
// sectors (/A), removes them (/R) and tests them (/C). The entries are the
// marks of the files and disks; ZIRERAZU.DAT in each root is their record.
class CheckerTool : public AntivirusTool {
 public:
  CheckerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args);

 private:
  std::string_view Banner() const override { return kCheckerBanner; }
  // At least one option is needed too.
  bool ParametersRefused() override;
  void Work() override;
  // False when the run ends here (the rest is skipped, no closing line).
  bool CheckDrives();
  // False when the data file is missing or empty (its message written).
  bool CheckDataPresent(const fsys::SimDisk& disk);
  bool RecordOrRemove(fsys::SimDisk& disk, const DriveSpec& spec);
  void Test(fsys::SimDisk& disk, const DriveSpec& spec, int driveSpecs);
  void RecordBootSector(bool build, fsys::SimDisk& disk);
  void RecordDirectory(bool build, fsys::SimDisk& disk, const fsys::SimDir& directory, const DriveSpec& spec);
  void TestBootSector(fsys::SimDisk& disk);
  void TestDirectory(fsys::SimDisk& disk, const fsys::SimDir& directory, const DriveSpec& spec);
  // Asks whether an entry that exists is to be recorded anew; true for Y.
  bool ConfirmOverwrite();

  std::int32_t entryCount_ = 0;      // on the current drive argument
  std::int32_t bootEntryCount_ = 0;  // in the whole run
  int linesSinceHeading_ = 0;        // rows the test left standing
  bool buildMode_ = false;
  bool removeMode_ = false;
  bool testMode_ = false;
};

}  // namespace quorix::tools
