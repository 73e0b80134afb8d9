/*
 * Answers whether conditions hold by reading the lab and the shell as they are at the moment of
 * the call; nothing is kept between calls. Holds decides a single condition, and both Judge and
 * Unmet are built on it. Conditions about a path go through Look, which walks the directories of
 * the disk in the named drive.
 */
#include "app/script/task_judge.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "fsys/file_system.h"
#include "gui/trace_box.h"
#include "lab/lab.h"
#include "shell/shell.h"
#include "shell/virus_desk.h"
#include "virus/observation.h"
#include "virus/virus_entry.h"

namespace quorix::script {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  a = Trimmed(a);
  b = Trimmed(b);
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// What a whole path names on the disk in its drive: a file, a directory, or nothing.
struct Found {
  // At most one of the two is set. Both point into the disk's own tree, so they are for use at
  // once, not for keeping.
  const fsys::SimFile* file = nullptr;
  const fsys::SimDir* dir = nullptr;
  bool Any() const { return file != nullptr || dir != nullptr; }
};

// The path must have the form WholePath lets through: the drive letter and the first three
// characters are taken unchecked, and names are compared exactly, which relies on upper case. For
// C:\DOS\FORMAT.COM the first round enters DOS and the second looks for FORMAT.COM, among the
// files first and then among the directories.
Found Look(const fsys::FileSystem& fs, std::string_view path) {
  const fsys::SimDisk* disk = fs.drives.DiskIn(path[0]);
  if (disk == nullptr || !disk->root) return {};
  const fsys::SimDir* dir = disk->root.get();
  path.remove_prefix(3);  // the drive and the root's backslash
  while (true) {
    const std::size_t slash = path.find('\\');
    const std::string_view name = path.substr(0, slash);
    if (slash == std::string_view::npos) {
      for (const auto& file : dir->files) {
        if (fsys::FullName(file->name) == name) return Found{file.get(), nullptr};
      }
      for (const auto& sub : dir->subdirs) {
        if (sub->name == name) return Found{nullptr, sub.get()};
      }
      return {};
    }
    // A name before a backslash must be a directory; a file of that name ends the walk with
    // nothing found.
    const auto sub = std::find_if(dir->subdirs.begin(), dir->subdirs.end(),
                                  [&](const auto& candidate) { return candidate->name == name; });
    if (sub == dir->subdirs.end()) return {};
    dir = sub->get();
    path.remove_prefix(slash + 1);
  }
}

}  // namespace

std::size_t TaskProgress::Met() const {
  return static_cast<std::size_t>(std::count(held.begin(), held.end(), true));
}

bool TaskJudge::Holds(const Condition& condition) const {
  using Kind = Condition::Kind;
  Lab& lab = shell_.lab;
  const fsys::FileSystem& fs = lab.fs();
  // Stays null for a condition without a floppy, and the floppy cases then all answer false. That
  // is why Unprotected tests the pointer too, and is not simply the opposite of Protected.
  const fsys::SimDisk* floppy = condition.floppy != 0 ? fs.Floppy(condition.floppy) : nullptr;
  switch (condition.kind) {
    case Kind::CleanHardDisk:
      return !fs.hardDisk->DiskInfected();
    case Kind::CleanFloppy:
      return floppy != nullptr && !floppy->DiskInfected();
    case Kind::CleanMemory:
      return !lab.virusObservation().InMemory();
    case Kind::Infected: {
      const Found found = Look(fs, condition.name);
      // A path that names a directory is never infected, though it does exist.
      return found.file != nullptr && found.file->Infected();
    }
    case Kind::Protected:
      return floppy != nullptr && floppy->WriteProtected();
    case Kind::Unprotected:
      return floppy != nullptr && !floppy->WriteProtected();
    case Kind::Inserted:
      // Compares the disk objects themselves, so another floppy with the same contents does not
      // count.
      return floppy != nullptr && fs.drives.DiskIn('A') == floppy;
    case Kind::DriveEmpty:
      return fs.drives.DiskIn('A') == nullptr;
    case Kind::Chosen: {
      const virus::VirusEntry* current = shell_.viruses().CurrentVirus();
      return current != nullptr && SameName(current->name, condition.name);
    }
    case Kind::TraceOn:
      return lab.trace.TraceMode();
    case Kind::TraceOff:
      return !lab.trace.TraceMode();
    case Kind::Exists:
      return Look(fs, condition.name).Any();
    case Kind::Absent:
      return !Look(fs, condition.name).Any();
  }
  return false;
}

TaskProgress TaskJudge::Judge(const std::vector<Condition>& checks) const {
  TaskProgress progress;
  // The order is kept, so held[i] belongs to checks[i]. With no checks the progress counts as
  // complete, 0 of 0.
  for (const Condition& condition : checks) progress.held.push_back(Holds(condition));
  return progress;
}

std::string TaskJudge::Unmet(const std::vector<Condition>& checks) const {
  std::string unmet;
  for (const Condition& condition : checks) {
    // The namespace has to be named: inside the class, plain Unmet means this method and hides the
    // function that words a condition.
    if (!Holds(condition)) unmet += (unmet.empty() ? "" : ", ") + script::Unmet(condition);
  }
  return unmet;
}

}  // namespace quorix::script
