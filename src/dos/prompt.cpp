// The prompt text, and the check that keeps it from naming a directory that
// is gone.
#include <vector>

#include "dos/behaviours.h"
#include "dos/pc.h"
#include "fsys/file_system.h"

namespace quorix::dos {
namespace {

// The deepest directory on the way from the root to dir that is still in the
// tree: FORMAT, RD or a virus may have taken dir or one above it away.
std::shared_ptr<fsys::SimDir> StillInTree(fsys::SimDisk& disk, const std::shared_ptr<fsys::SimDir>& dir) {
  std::vector<std::shared_ptr<fsys::SimDir>> upwards;
  for (auto d = dir; d; d = d->Parent()) upwards.push_back(d);
  std::shared_ptr<fsys::SimDir> reached = disk.root;
  if (upwards.empty() || upwards.back() != disk.root) return reached;
  for (auto it = std::next(upwards.rbegin()); it != upwards.rend(); ++it) {
    auto child = reached->subdirs.Share(it->get());
    if (!child) break;
    reached = std::move(child);
  }
  return reached;
}

}  // namespace

std::string BuildPrompt(Pc& pc) {
  auto& fs = pc.fs;
  std::string text = std::string(1, fs.currentDrive) + ":";
  fsys::SimDisk* disk = fs.WaitForDisk(fs.currentDrive);
  if (pc.flags.eventPending) return {};
  // The user gave up at an empty drive A:: the prompt names the drive alone.
  if (disk == nullptr) return text;
  const std::shared_ptr<fsys::SimDir> current = disk->CurrentDirOf();
  const std::string* path = disk->promptPath.Follow(*disk, current);
  if (path == nullptr) {
    std::shared_ptr<fsys::SimDir> kept = StillInTree(*disk, current);
    if (kept != current) disk->SetCurrentDir(kept);
    path = &disk->promptPath.Remember(*disk, kept, fsys::FullPath(*kept));
  }
  // A deep tree gives a longer path than a text holds.
  return text.append(*path, 0, fsys::kTextMax - text.size());
}

}  // namespace quorix::dos
