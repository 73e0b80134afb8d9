/*
 * Sorts file names into kinds by extension alone: IsStartable searches kStartableExtensions, while
 * HoldsProgramCode adds BIN and OVL to what IsExecutable accepts.
 */
#include "fsys/program_files.h"

#include <algorithm>

namespace quorix::fsys {

bool IsStartable(const FileName83& name) {
  return std::find(kStartableExtensions.begin(), kStartableExtensions.end(), name.ext) !=
         kStartableExtensions.end();
}

bool IsExecutable(const FileName83& name) { return name.ext == "COM" || name.ext == "EXE"; }

bool HoldsProgramCode(const FileName83& name) {
  return IsExecutable(name) || name.ext == "BIN" || name.ext == "OVL";
}

}  // namespace quorix::fsys
