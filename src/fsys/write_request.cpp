/*
 * Records a pending write in the shared guardRequest, asks the watch guard about it, and both
 * stores and returns the answer.
 */
#include "fsys/write_request.h"

#include "fsys/file_system.h"
#include "lab/lab.h"
#include "tools/guards.h"

namespace quorix::fsys {

bool FileSystem::GuardCheck(WriteKind kind, std::string_view target) {
  guardRequest.target = std::string(target.substr(0, WriteRequest::kTargetMax));
  guardRequest.kind = kind;
  guardRequest.refused = false;
  guardRequest.refused = lab_.guards().WatchCheck(kind, guardRequest.target);
  return guardRequest.refused;
}

}  // namespace quorix::fsys
