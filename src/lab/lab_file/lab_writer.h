#pragma once

#include <string>

#include "lab/lab_file/laboratory_state.h"

namespace quorix {
class Lab;
}

namespace quorix::labfile {

// The whole laboratory as the text of a laboratory file (docs/LAB_FILE.md):
// the six disks, main memory, the viruses and the engine, the settings, the
// floppy in drive A:, the clock and the console. A program that only runs
// is left out of memory: an opened laboratory starts at the prompt.
std::string WriteLaboratory(Lab& lab, const ShellSettings& shell);

}  // namespace quorix::labfile
