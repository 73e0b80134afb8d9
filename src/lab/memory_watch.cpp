/*
 * Passes main memory's questions on to the virus observation and to the file system's guard check.
 */
#include "lab/memory_watch.h"

#include "fsys/file_system.h"
#include "virus/observation.h"

namespace quorix {

bool LabMemoryWatch::IsVirusName(std::string_view name) {
  // The null test comes first: with no active virus, no name matches, not even an empty one.
  return virus_.ActiveVirus() != nullptr && name == virus_.ActiveName();
}

bool LabMemoryWatch::RefusesToStayResident(std::string_view loader) {
  return fs_.GuardCheck(fsys::WriteKind::StayResident, loader);
}

}  // namespace quorix
