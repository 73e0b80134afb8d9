/*
 * Records a write in the shared guardRequest and takes the connected watch's verdict on it.
 */
#include "fsys/write_request.h"

#include "fsys/file_system.h"

namespace quorix::fsys {

bool FileSystem::GuardCheck(WriteKind kind, std::string_view target) {
  guardRequest.target = std::string(target.substr(0, WriteRequest::kTargetMax));
  guardRequest.kind = kind;
  guardRequest.refused = false;
  // With no watch connected the test stops early and refused stays false.
  guardRequest.refused = watch_ != nullptr && watch_->WatchCheck(kind, guardRequest.target);
  return guardRequest.refused;
}

}  // namespace quorix::fsys
