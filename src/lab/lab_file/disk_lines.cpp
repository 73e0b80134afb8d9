// The lines of a disk: the disk itself, then its directories and files, each
// built into a disk of the reader's own and checked against it.
#include <memory>

#include "fsys/disk_restore.h"
#include "fsys/free_space_check.h"
#include "fsys/paths.h"
#include "fsys/sim_disk.h"
#include "lab/lab_file/lab_words.h"
#include "lab/lab_file/reader.h"

namespace quorix::labfile {
namespace {

// A tree no deeper than this: every walk of a tree goes down it by recursion.
constexpr std::size_t kDepthMax = 64;

// Index 0 is the hard disk, 1 to 5 are the floppies.
std::string DiskName(std::size_t index) { return index == 0 ? "disk C" : "disk " + std::to_string(index); }

// The name must match exactly. Null means there is none: an error for Walk, but what LineDir needs
// before it adds a directory.
std::shared_ptr<fsys::SimDir> SubdirNamed(const fsys::SimDir& dir, std::string_view name) {
  for (const auto& sub : dir.subdirs)
    if (sub->name == name) return sub;
  return nullptr;
}

// The directory the path names when `wholePath`, else the one that holds its
// last name (left in `leaf`). None, with the reason in the fields.
std::shared_ptr<fsys::SimDir> Walk(fsys::SimDisk& disk, std::string_view path, bool wholePath,
                                   std::string& leaf, Fields& f) {
  std::shared_ptr<fsys::SimDir> dir = disk.root;
  if (wholePath && path.empty()) return dir;
  // Each round takes one name. For "DOS\TOOLS\X" without wholePath, DOS and TOOLS are looked up, X
  // goes into leaf unchecked and TOOLS is returned; with wholePath X must be a directory too.
  std::size_t depth = 0;
  std::size_t start = 0;
  while (true) {
    // Without a further backslash this is the path's size, which marks the last name.
    const std::size_t slash = std::min(path.find('\\', start), path.size());
    const std::string_view name = path.substr(start, slash - start);
    // Also catches a backslash at the end: after "DOS\" start is 4, the size of the path, and the
    // name has no characters.
    if (name.empty()) {
      f.Fail("the path \"" + std::string(path) + "\" has an empty name in it");
      return nullptr;
    }
    // The last name counts as well, so a directory can stand at depth 64 at most and a file inside
    // at most 63 directories.
    if (++depth > kDepthMax) {
      f.Fail("the path goes deeper than " + std::to_string(kDepthMax) + " directories");
      return nullptr;
    }
    const bool last = slash == path.size();
    if (last && !wholePath) {
      leaf = std::string(name);
      return dir;
    }
    dir = SubdirNamed(*dir, name);
    if (!dir) {
      f.Fail("the directory \"" + std::string(path.substr(0, slash)) +
             "\" is not on the disk before this line");
      return nullptr;
    }
    if (last) return dir;
    start = slash + 1;
  }
}

// The name must not be empty, or front() would be undefined; Walk refuses empty names before one
// gets here. The test for a leading point also keeps out "." and "..".
bool UsableDirName(std::string_view name) {
  return name.size() <= fsys::SimDir::kNameMax && name.front() != '.' &&
         name.find('*') == std::string_view::npos;
}

}  // namespace

// The disk goes into the state only after every check has passed, so a refused line adds none. It
// then is the disk that the directory and file lines after it fill.
void Reader::LineDisk(Fields& f) {
  const std::string which = f.Plain(0, "disk C or 1 to 5");
  if (f.Failed()) return;
  const auto number = which == "C" ? std::optional<std::int64_t>(0) : NumberIn(which, 1, 5);
  if (!number) return f.Fail("\"" + which + "\" is neither C nor a floppy from 1 to 5");
  const auto index = static_cast<std::size_t>(*number);
  if (state_.disks[index]) return f.Fail(DiskName(index) + " stands twice");

  const std::int32_t capacity = index == 0 ? fsys::SimDisk::kHardDiskBytes : fsys::SimDisk::kFloppyBytes;
  const std::string label = f.Text("label", fsys::SimDisk::kLabelMax);
  // Both bounds are the capacity, so only the exact size of this kind of disk is accepted.
  const auto bytes = f.Number("bytes", capacity, capacity);
  const auto free = f.Number("free", 0, capacity);
  const auto lost = f.Number("lost", 0, capacity);
  // Counted in units, not bytes, hence the divided limit.
  const auto reserved = f.Number("reserved", 0, capacity / fsys::SimDisk::kUnitBytes);
  const std::vector<bool> marks = f.Flags("marks", kDiskMarks);
  const std::string current = f.Text("current", fsys::kTextMax);
  if (f.Failed()) return;

  auto disk = std::make_unique<fsys::SimDisk>(
      label, static_cast<std::int32_t>(bytes), marks[0] ? fsys::SystemDisk::Yes : fsys::SystemDisk::No,
      static_cast<std::uint16_t>(reserved),
      marks[1] ? fsys::WriteProtection::On : fsys::WriteProtection::Off);
  // The members do not follow the order of the marks: 6 to 8 stand before 3 to 5. A mark's
  // position is its meaning in the file.
  fsys::DiskRestore::SetBootMarks(*disk, fsys::DiskRestore::BootMarks{
                                             .bootInfected = marks[2],
                                             .bootChecksumRecorded = marks[6],
                                             .bootChangedByVirus = marks[7],
                                             .bootChangedBySys = marks[8],
                                             .dirVirusInfected = marks[3],
                                             .dirVirusSectorHeld = marks[4],
                                             .dirVirusActive = marks[5],
                                         });
  fsys::DiskRestore::SetLostBytes(*disk, static_cast<std::int32_t>(lost));
  state_.disks[index] = std::move(disk);
  disk_ = static_cast<int>(index);
  diskLines_[index] = line_;
  // Kept for CompleteDisks: the directories that current can name only come on later lines, and
  // the free bytes are set once the files are in place.
  currentPaths_[index] = current;
  freeBytes_[index] = static_cast<std::int32_t>(free);
}

void Reader::LineDir(Fields& f) {
  const std::string path = f.Plain(0, "path");
  const auto stamp = StampOfWord(f.Text("stamp", 32));
  const auto attributes = static_cast<std::uint16_t>(f.Number("attributes", 0, 65535));
  if (f.Failed()) return;
  if (disk_ < 0) return f.Fail("a directory before the first disk line");
  if (!stamp) return f.Fail("stamp= is no YYYY-MM-DDTHH:MM:SS");
  fsys::SimDisk& disk = *state_.disks[static_cast<std::size_t>(disk_)];
  std::string name;
  const auto parent = Walk(disk, path, false, name, f);
  if (!parent) return;
  if (!UsableDirName(name)) return f.Fail("\"" + name + "\" cannot be the name of a directory");
  // Walk takes the first directory with a matching name, so a second one of that name could not be
  // reached by any path.
  if (SubdirNamed(*parent, name)) return f.Fail("the directory \"" + path + "\" stands twice");
  parent->subdirs.RingAppend(std::make_shared<fsys::SimDir>(name, *stamp, attributes, parent, &disk));
}

// All checks come before the file is added to its directory, so a refused line leaves the disk as
// it was.
void Reader::LineFile(Fields& f) {
  const std::string path = f.Plain(0, "path");
  const auto size = f.Number("size", 0, fsys::SimDisk::kHardDiskBytes);
  const auto growth = f.Number("growth", 0, 65535);
  const auto stamp = StampOfWord(f.Text("stamp", 32));
  const std::vector<bool> marks = f.Flags("marks", kFileMarks);
  const auto behaviour = BehaviourOfWord(f.Text("behaviour", 32));
  if (f.Failed()) return;
  if (disk_ < 0) return f.Fail("a file before the first disk line");
  if (!stamp) return f.Fail("stamp= is no YYYY-MM-DDTHH:MM:SS");
  if (!behaviour) return f.Fail("behaviour= names no program of the laboratory");
  fsys::SimDisk& disk = *state_.disks[static_cast<std::size_t>(disk_)];
  // The field's own limit is the hard disk's size, whatever disk the file is on; here the size and
  // the growth together are held against the disk itself.
  if (size + growth > disk.TotalBytes()) {
    return f.Fail("the file's " + std::to_string(size + growth) + " bytes are more than its disk holds (" +
                  std::to_string(disk.TotalBytes()) + ")");
  }
  // The growth is passed on only with the infection below, so without mark 2 it would be lost
  // silently.
  if (growth > 0 && !marks[2]) return f.Fail("a growth without an infection");
  std::string leaf;
  const auto parent = Walk(disk, path, false, leaf, f);
  if (!parent) return;
  // Split at the first point: "READ.ME.TXT" gives READ and "ME.TXT", which is refused as too long
  // an extension. Without a point the extension is empty.
  const std::size_t dot = std::min(leaf.find('.'), leaf.size());
  fsys::FileName83 name{leaf.substr(0, dot), dot < leaf.size() ? leaf.substr(dot + 1) : std::string()};
  if (name.base.size() > fsys::FileName83::kBaseMax || name.ext.size() > fsys::FileName83::kExtMax)
    return f.Fail("\"" + leaf + "\" is no name of 8 characters and an extension of 3");
  for (const auto& file : parent->files)
    if (file->name == name) return f.Fail("the file \"" + path + "\" stands twice");

  auto file = std::make_shared<fsys::SimFile>(std::move(name), static_cast<std::int32_t>(size), *stamp, 0,
                                              *behaviour);
  // The pointer is moved away on the next line, so the infection and the marks go through this
  // reference.
  fsys::SimFile& kept = *file;
  parent->files.RingAppend(std::move(file));
  if (marks[2]) fsys::DiskRestore::SetInfected(disk, kept, static_cast<std::uint16_t>(growth));
  // After the infection, which touches some of them.
  kept.readOnly = marks[0];
  // Mark 2 is left out of this list because it is the infection, dealt with above.
  kept.hidden = marks[1];
  kept.selfChecked = marks[3];
  kept.selfCheckAlarm = marks[4];
  kept.checksumRecorded = marks[5];
  kept.changedByInfection = marks[6];
  kept.changedBySigning = marks[7];
}

// Finishes what the disk lines left open, so it must run after the last line has been read. It
// stops at the first problem found.
std::optional<LabFileError> Reader::CompleteDisks() {
  for (std::size_t index = 0; index < LaboratoryState::kDisks; ++index) {
    // A missing disk has no line to point to, so the error carries the reader's present line; the
    // errors below carry that of the disk.
    if (!state_.disks[index]) return LabFileError{line_, "the laboratory has no " + DiskName(index)};
    fsys::SimDisk& disk = *state_.disks[index];
    // Takes the reason Walk gives, which is dropped: the message below names the disk and its
    // current= instead.
    Fields fields({});
    std::string unused;
    // An empty current= gives the root.
    const auto current = Walk(disk, currentPaths_[index], true, unused, fields);
    if (!current) {
      return LabFileError{diskLines_[index], DiskName(index) + ": current=\"" + currentPaths_[index] +
                                                 "\" is no directory of the disk"};
    }
    disk.SetCurrentDir(current);
    // Must come before the check, which is to judge the disk with the free bytes the file states.
    fsys::DiskRestore::SetFreeBytes(disk, freeBytes_[index]);
    if (auto problem = fsys::CheckFreeSpace(disk, DiskName(index)))
      return LabFileError{diskLines_[index], *problem};
  }
  return std::nullopt;
}

}  // namespace quorix::labfile
