#pragma once

#include <string_view>
#include <variant>

#include "lab/lab_file/laboratory_state.h"

namespace quorix::virus {
class Catalogue;
}

namespace quorix::labfile {

// What a laboratory must fit: the catalogue its viruses come from and the
// console its rows are shown in.
struct LabFrame {
  const virus::Catalogue& catalogue;
  int consoleRows = 0;
  int consoleColumns = 0;
};

// Reads a laboratory file (docs/LAB_FILE.md) into a state of its own. Every
// size, count and name is checked before it is used: a file of a later
// version, cut short, or with anything out of range (a file larger than its
// disk, a free space that does not add up as CheckFreeSpace sees it, a virus
// not in the catalogue, a row the console does not have) is refused with its
// line and the reason.
std::variant<LaboratoryState, LabFileError> ReadLaboratory(std::string_view text, const LabFrame& frame);

}  // namespace quorix::labfile
