#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "support/recording_transcript.h"

// The console as a test meets it: the rows it leaves and the lines typed at it.
namespace quorix::testing {

// The console rows left behind, in order.
using RowRecorder = RecordingTranscript;

// Each text typed as a line and Enter, in order, for the questions to come.
inline void TypeLines(platform::HeadlessPlatform& platform, const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    platform.PushText(line);
    platform.PushKey(13);
  }
}

}  // namespace quorix::testing
