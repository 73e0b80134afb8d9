/*
 * Turns the running laboratory into the text of a laboratory file, one line for each setting,
 * disk, directory, file, resident program and non-empty console row. WriteLaboratory fixes the
 * order of the lines and appends them all to one TextOut, which the disk and tree writers share by
 * reference. The small helpers each turn one value into a word or list, taking mark, feature and
 * damage names from the shared word tables and leaving the output itself untouched.
 */
#include "lab/lab_file/lab_writer.h"

#include <array>
#include <concepts>
#include <utility>

#include "base/aligned_number.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "lab/lab_file/lab_line.h"
#include "lab/lab_file/lab_words.h"
#include "memory/memory.h"
#include "tools/tools.h"
#include "virus/engine.h"

namespace quorix::labfile {
namespace {

// Builds the text as a stream would, without the stream library, which the
// page does not link.
class TextOut {
 public:
  TextOut& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  TextOut& operator<<(char c) {
    text_ += c;
    return *this;
  }
  // Takes every integer type but char and bool, so an 8-bit value of 65 comes out as "65" and not
  // as the letter A. Flags are turned into words by OnOff or YesNo first.
  template <std::integral Number>
  requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) TextOut& operator<<(Number n) {
    text_ += std::to_string(n);
    return *this;
  }
  // Moves the text out, so this is the last call on a builder.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string_view OnOff(bool on) { return on ? "on" : "off"; }
std::string_view YesNo(bool yes) { return yes ? "yes" : "no"; }

// Climbs to the root and joins the names on the way back. The root gives empty text and no path
// starts with a backslash: BIN inside DOS gives "DOS\BIN", DOS itself just "DOS".
std::string DirPath(const fsys::SimDir& dir) {
  if (dir.IsRoot()) return {};
  const auto parent = dir.Parent();
  const std::string above = parent ? DirPath(*parent) : std::string();
  return above.empty() ? dir.name : above + "\\" + dir.name;
}

// Builds paths downwards by the same rule as DirPath does upwards, so the current= path of a disk
// matches the text of its dir line.
std::string Joined(const std::string& dir, const std::string& name) {
  return dir.empty() ? name : dir + "\\" + name;
}

std::string DiskMarks(const fsys::SimDisk& disk) {
  // FlagList pairs flags and words by index alone, so this order must follow kDiskMarks exactly;
  // two swapped entries would still compile and write the wrong marks.
  const bool marks[] = {disk.IsSystemDisk(),         disk.WriteProtected(),     disk.BootInfected(),
                        disk.DirVirusInfected(),     disk.DirVirusSectorHeld(), disk.DirVirusActive(),
                        disk.BootChecksumRecorded(), disk.BootChangedByVirus(), disk.BootChangedBySys()};
  return FlagList(kDiskMarks, marks);
}

std::string FileMarks(const fsys::SimFile& file) {
  // Same order as kFileMarks, for the same reason.
  const bool marks[] = {file.readOnly,           file.hidden,          file.Infected(),
                        file.selfChecked,        file.selfCheckAlarm,  file.checksumRecorded,
                        file.changedByInfection, file.changedBySigning};
  return FlagList(kFileMarks, marks);
}

// Writes a directory's own files first, then each subdirectory's line followed at once by its
// contents, so a directory is named before anything inside it. The root gets no dir line; its path
// is empty and its files appear under their bare names.
void WriteTree(TextOut& out, const fsys::SimDir& dir, const std::string& path) {
  for (const auto& file : dir.files) {
    out << "file " << Quoted(Joined(path, fsys::FullName(file->name))) << " size=" << file->size
        << " growth=" << file->Growth() << " stamp=" << StampWord(file->stamp)
        << " marks=" << FileMarks(*file) << " behaviour=" << BehaviourWord(file->behaviour) << '\n';
  }
  for (const auto& sub : dir.subdirs) {
    const std::string subPath = Joined(path, sub->name);
    out << "dir " << Quoted(subPath) << " stamp=" << StampWord(sub->stamp)
        << " attributes=" << sub->attributes << '\n';
    WriteTree(out, *sub, subPath);
  }
}

// The disk must have a root and a current directory, as both are dereferenced here.
void WriteDisk(TextOut& out, std::string_view which, fsys::SimDisk& disk) {
  out << "disk " << which << " label=" << Quoted(disk.Label()) << " bytes=" << disk.TotalBytes()
      << " free=" << disk.FreeBytes() << " lost=" << disk.LostBytes() << " reserved=" << disk.ReservedUnits()
      << " marks=" << DiskMarks(disk) << " current=" << Quoted(DirPath(*disk.CurrentDirOf())) << '\n';
  WriteTree(out, *disk.root, {});
}

// The list fills its names with blanks to their full length; the file
// leaves them out, as a teacher writes a name, and the reader fills them in.
std::string VirusName(const virus::VirusEntry* entry) {
  if (entry == nullptr) return "none";
  std::string_view name = entry->name.View();
  // Only a name that fills the whole length is trimmed; a shorter one keeps any blanks at its end.
  // For a name of nothing but blanks the search gives npos, npos + 1 wraps to 0, and the result is
  // empty.
  if (name.size() == virus::VirusEntry::kNameMax) name = name.substr(0, name.find_last_not_of(' ') + 1);
  return Quoted(name);
}

std::string FeatureList(const virus::VirusEntry& entry) {
  // Copied into plain bools because FlagList takes a span of them; index i must mean the same
  // feature here as in FeatureWords.
  std::array<bool, virus::kFeatureCount> flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = entry.features[i];
  return FlagList(FeatureWords(), flags);
}

std::string DamageList(const virus::VirusEntry& entry) {
  std::array<bool, virus::kDamageCount> flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = entry.damages[i];
  return FlagList(DamageWords(), flags);
}

std::string DateWord(fsys::FileSystem& fs) {
  // An unset date is written as "none" rather than as today's date, so the opened laboratory goes
  // on following the host's. The time is decided separately, so one may be "none" while the other
  // is given.
  if (!fs.clock.dateSet) return "none";
  const fsys::SimCalendarDate date = fs.SimDate();
  return AlignedNumber(date.year, 4, '0') + "-" + AlignedNumber(date.month, 2, '0') + "-" +
         AlignedNumber(date.day, 2, '0');
}

std::string TimeWord(fsys::FileSystem& fs) {
  if (!fs.clock.timeSet) return "none";
  const fsys::SimClockTime time = fs.SimTime();
  return AlignedNumber(time.hour, 2, '0') + ":" + AlignedNumber(time.minute, 2, '0') + ":" +
         AlignedNumber(time.second, 2, '0');
}

}  // namespace

std::string WriteLaboratory(Lab& lab, const ShellSettings& shell) {
  TextOut out;
  fsys::FileSystem& fs = lab.fs();
  out << kMagic << ' ' << kVersion << '\n';
  out << "machine " << OnOff(shell.machineOn) << '\n';
  out << "trace-mode " << OnOff(lab.trace.TraceMode()) << '\n';
  out << "red-coloring " << OnOff(shell.redColoring) << '\n';
  out << "infection-marks " << OnOff(shell.infectionMarks) << '\n';
  out << "floppies " << (shell.threeInchDisks ? "3.5" : "5.25") << '\n';
  out << "clock date=" << DateWord(fs) << " time=" << TimeWord(fs) << '\n';
  // The drive line holds only the floppy's number, 0 meaning an empty drive; the contents stand
  // under the disk line of that number.
  const int inDrive = fs.FloppyNumber(fs.drives.DiskIn('A'));
  out << "drives current=" << fs.currentDrive << " a=";
  if (inDrive == 0) {
    out << "none\n";
  } else {
    out << inDrive << '\n';
  }
  out << "search-path " << Quoted(fs.SearchPath()) << '\n';

  const virus::Catalogue& catalogue = lab.catalogue();
  out << "virus chosen=" << VirusName(catalogue.CurrentVirus())
      << " active=" << VirusName(catalogue.ActiveVirus()) << '\n';
  // Other viruses are written by name alone, but the user's own is defined by its features and
  // damages, so these are written out.
  out << "user-virus features=" << FeatureList(catalogue.UserVirus())
      << " damages=" << DamageList(catalogue.UserVirus()) << '\n';
  const virus::EngineCounters engine = lab.virus().Counters();
  out << "engine growth=" << engine.infectionGrowth << " activations=" << engine.activationCount
      << " resident=" << YesNo(engine.virusResident)
      << " interpreter=" << YesNo(engine.commandInterpreterInfected)
      << " last-drive=" << engine.lastAccessedDrive << '\n';
  const tools::WatchSettings& watch = lab.tools().Watch();
  out << "watch answer=" << Quoted(watch.answer) << " delete=" << YesNo(watch.deleteGuard)
      << " format=" << YesNo(watch.formatGuard) << " file-write=" << YesNo(watch.fileWriteGuard)
      << " sector-write=" << YesNo(watch.sectorWriteGuard)
      << " stay-resident=" << YesNo(watch.stayResidentGuard) << '\n';

  // The order is that of LaboratoryState::disks: the hard disk, then floppies 1 to 5. File and dir
  // lines do not say which disk they belong to, so each tree must directly follow its disk line.
  WriteDisk(out, "C", *fs.hardDisk);
  for (int n = 1; n <= 5; ++n) WriteDisk(out, std::to_string(n), *fs.Floppy(n));

  // Lines come in load order, and a name loaded twice gives two lines.
  for (const auto& program : lab.memory().Programs())
    if (program->isTsr) out << "memory " << Quoted(program->name) << '\n';

  gui::ConsoleWindow& console = lab.console();
  out << "console column=" << console.CursorColumn() << " row=" << console.CursorRow() << '\n';
  for (int row = 1; row <= console.Rows(); ++row) {
    const std::string& text = console.RowText(row);
    // Empty rows are left out, so each line carries its row number: text in rows 1 and 4 alone
    // gives "row 1" and "row 4".
    if (!text.empty()) out << "row " << row << ' ' << Quoted(text) << '\n';
  }
  // Closes the text, so that a file cut short can be told from a whole one.
  out << "end\n";
  return out.Take();
}

}  // namespace quorix::labfile
