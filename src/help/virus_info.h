#pragma once

#include <string_view>

#include "gui/text_page.h"
#include "virus/virus_entry.h"

namespace quorix::help {

// The description of a catalogue entry, generated from its fields: its
// features, its known variants, its damages and what an infection adds to a
// program. Returns the page count.
int BuildVirusInfo(const virus::VirusEntry& entry, gui::TextPageChain& pages);

}  // namespace quorix::help
