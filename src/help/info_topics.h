#pragma once

#include <string_view>
#include "platform/text_output.h"

#include "gui/text_page.h"

namespace quorix::platform {
class DataFiles;
}

namespace quorix::help {

inline constexpr std::string_view kInfoFileName = "qrixinfo.DOC";
// What the features of viruses mean; shown while no virus is chosen.
inline constexpr std::string_view kFeaturesTopic = "m_vireneigenschaften";
// How to protect a PC and remove viruses; the disinfection advice's fallback.
inline constexpr std::string_view kProtectionTopic = "m_virusschutz";
// Written on the text output when a topic's line count is not a number.
inline constexpr std::string_view kCorruptedMessage = "Help file is corrupted";

// One topic of an information file's contents into pages: the line that is
// exactly the key (case counts), a line with the number n of text lines (a
// decimal whole number, leading blanks allowed), then the n lines, 11 a
// page. Returns the page count; the chain is empty and the count 0 when the
// key is not in the file. A count that is not a number writes the message
// on the text output and the topic is shown from the 11 lines that follow,
// on one page. The lines end with the file if it ends first.
int ReadInfoTopic(std::string_view contents, std::string_view key, gui::TextPageChain& pages,
                  platform::TextOutput& textOutput);

// The same for the topic of qrixinfo.DOC; without the file the program stops
// (ReadOrStop).
int LoadInfoTopic(platform::DataFiles& dataFiles, std::string_view key, gui::TextPageChain& pages,
                  platform::TextOutput& textOutput = platform::StandardError());

}  // namespace quorix::help
