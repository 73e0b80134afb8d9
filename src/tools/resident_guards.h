#pragma once

#include "tools/tool_framework.h"
#include "tools/watch_settings.h"

namespace quorix::tools {

inline constexpr std::string_view kStopperBanner = "VIVIRIR  resident virus stopper";
inline constexpr std::string_view kWatcherBanner = "RUVOVARA  resident watch guard";
// The memory entries the hooks recognise; another name guards nothing.
inline constexpr std::string_view kStopperEntry = "VIVIRIR TSR";
inline constexpr std::string_view kWatcherEntry = "RUVOVARA TSR";

// VIVIRIR [/R]: stays resident (or leaves with /R) and stops infected
// programs before they start.
class StopperTool : public AntivirusTool {
 public:
  StopperTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args);

 protected:
  std::string_view Banner() const override { return kStopperBanner; }
  void Work() override;
  StopperTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args,
              std::string_view allowed);

  bool unloadRequested_ = false;
};

// RUVOVARA [+D] [+F] [+WF] [+WS] [+TSR] [/R]: stays resident and asks before
// the writes its options name. Options change a guard that is resident;
// loading it switches every guard on.
class WatcherTool : public StopperTool {
 public:
  WatcherTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args,
              WatchSettings& settings);

 private:
  std::string_view Banner() const override { return kWatcherBanner; }
  void Work() override;
  WatchSettings& settings_;
  bool optionD_ = false;
  bool optionWS_ = false;
  bool optionF_ = false;
  bool optionWF_ = false;
  bool optionTSR_ = false;
};

}  // namespace quorix::tools
