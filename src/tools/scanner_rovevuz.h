#pragma once

#include <cstdint>

#include "tools/tool_framework.h"

namespace quorix::tools {

inline constexpr std::string_view kScannerBanner = "ROVEVUZ  virus scanner";

// ROVEVUZ [path] [/SM]: main memory (unless /SM), then for each drive
// argument the boot sector and the program files, and one verdict.
class ScannerTool : public AntivirusTool {
 public:
  ScannerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args);

 private:
  std::string_view Banner() const override { return kScannerBanner; }
  // The scanner checks no parameters: what it does not know it leaves alone.
  bool ParametersRefused() override { return false; }
  void Work() override;
  void ScanMemory();
  void ScanDrives();
  void ScanBootSector(fsys::SimDisk& disk);
  void ScanDirectory(fsys::SimDisk& disk, const fsys::SimDir& directory, const DriveSpec& spec);

  std::uint16_t filesScanned_ = 0;  // on the current drive argument
  bool skipMemory_ = false;
  bool virusFound_ = false;  // memory, a boot sector or a file, in the whole run
};

}  // namespace quorix::tools
