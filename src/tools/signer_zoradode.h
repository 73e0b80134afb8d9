#pragma once

#include "tools/tool_framework.h"

namespace quorix::tools {

inline constexpr std::string_view kSignerBanner = "ZORADODE  self-check signer";

// ZORADODE [path] [/R]: appends a self-check (CSC) to program files, or
// removes it with /R.
class SignerTool : public AntivirusTool {
 public:
  SignerTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args);

 private:
  std::string_view Banner() const override { return kSignerBanner; }
  void Work() override;
  void SignDrives();
  void SignDirectory(fsys::SimDisk& disk, fsys::SimDir& directory, const DriveSpec& spec);

  bool appendMode_ = true;
  bool removeMode_ = false;
};

}  // namespace quorix::tools
