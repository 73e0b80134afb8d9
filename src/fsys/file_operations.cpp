// The checked operations on the tree. Each failure leaves the tree and the
// free space as they were; the order of the checks is part of the contract.
#include "fsys/file_system.h"
#include "fsys/messages.h"

namespace quorix::fsys {

namespace {

// A directory name that could never be reached again by a path, or that
// would stand for something else.
bool UsableDirName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find('\\') == std::string_view::npos &&
         name.find('*') == std::string_view::npos;
}

// The look-ups leave LastError alone, so that a successful checked operation
// keeps the previous message.
std::shared_ptr<SimDir> SubdirNamed(std::string_view name, const SimDir& dir) {
  name = name.substr(0, SimDir::kNameMax);
  for (const auto& sub : dir.subdirs)
    if (sub->name == name) return sub;
  return nullptr;
}

std::shared_ptr<SimFile> FirstMatch(const FileName83& pattern, const SimDir& dir) {
  for (const auto& file : dir.files)
    if (MatchName(file->name, pattern)) return file;
  return nullptr;
}

}  // namespace

std::shared_ptr<SimDir> FileSystem::FindSubdir(std::string_view name, const SimDir& dir) {
  auto sub = SubdirNamed(name, dir);
  if (!sub) SetLastError(message::kInvalidPath);
  return sub;
}

std::shared_ptr<SimFile> FileSystem::FindFile(const FileName83& pattern, const SimDir& dir) {
  auto file = FirstMatch(pattern, dir);
  if (!file) SetLastError(message::kFileNotFound);
  return file;
}

bool FileSystem::AddFile(const std::shared_ptr<SimFile>& file, SimDir& dir) {
  if (dir.disk == nullptr) {  // detached: no longer on any disk
    SetLastError(message::kInvalidPath);
    return false;
  }
  if (!file || dir.files.Contains(file.get())) {
    SetLastError(message::kFileNameExists);
    return false;
  }
  SimDisk& disk = *dir.disk;
  if (FirstMatch(file->name, dir)) {
    SetLastError(message::kFileNameExists);
    return false;
  }
  if (disk.WriteProtected()) {
    SetLastError(message::kWriteProtected);
    return false;
  }
  if (!disk.ChargeArrival(*file)) {
    SetLastError(message::kInsufficientSpace);
    return false;
  }
  dir.files.RingAppend(file);
  return true;
}

bool FileSystem::DeleteFile(const SimFile& file, SimDir& dir) {
  if (dir.disk == nullptr) {
    SetLastError(message::kInvalidPath);
    return false;
  }
  SimDisk& disk = *dir.disk;
  if (disk.WriteProtected()) {
    SetLastError(message::kWriteProtected);
    return false;
  }
  // The file itself must be in the list: crediting a same-named other file
  // would break the free-space bookkeeping.
  if (!dir.files.Contains(&file)) {
    SetLastError(message::kFileNotFound);
    return false;
  }
  if (file.IsReadOnly()) {
    SetLastError(message::kAccessDenied);
    return false;
  }
  disk.CreditDeparture(file);
  dir.files.RingRemove(&file);
  return true;
}

bool FileSystem::MakeDir(const std::shared_ptr<SimDir>& newDir, SimDir& parent) {
  if (!newDir || parent.disk == nullptr || !UsableDirName(newDir->name) || newDir.get() == &parent ||
      !newDir->subdirs.RingIsEmpty() || !newDir->files.RingIsEmpty() || SubdirNamed(newDir->name, parent) ||
      FirstMatch(ParseName(newDir->name), parent)) {
    SetLastError(message::kCannotCreateDir);
    return false;
  }
  SimDisk& disk = *parent.disk;
  if (disk.WriteProtected()) {
    SetLastError(message::kWriteProtected);
    return false;
  }
  if (!disk.Charge(SimDir::kSize)) {
    SetLastError(message::kInsufficientSpace);
    return false;
  }
  parent.subdirs.RingAppend(newDir);
  newDir->disk = &disk;
  newDir->parent = parent.weak_from_this();
  return true;
}

bool FileSystem::RemoveDir(SimDir& dir, SimDir* parent) {
  if (parent == nullptr || parent->disk == nullptr) {
    SetLastError(message::kInvalidPath);
    return false;
  }
  SimDisk& disk = *parent->disk;
  if (disk.WriteProtected()) {
    SetLastError(message::kWriteProtected);
    return false;
  }
  if (!parent->subdirs.Contains(&dir)) {
    SetLastError(message::kInvalidPath);
    return false;
  }
  if (!dir.subdirs.RingIsEmpty() || !dir.files.RingIsEmpty()) {
    SetLastError(message::kDirNotEmpty);
    return false;
  }
  disk.Credit(SimDir::kSize);
  if (disk.currentDir.get() == &dir) disk.currentDir = parent->weak_from_this().lock();
  // Off the disk: whoever still holds it cannot charge the disk through it.
  DetachTree(dir);
  parent->subdirs.RingRemove(&dir);
  return true;
}

}  // namespace quorix::fsys
