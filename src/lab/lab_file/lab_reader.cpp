/*
 * Turns the text of a laboratory into a LaboratoryState, or into the first error with its line
 * number. Read checks the header, splits each further line that is neither blank nor a comment,
 * finds its keyword in kLines and lets the method named there take the words through a Fields and
 * store them in state_. The methods report trouble only through that Fields, and Read asks it for
 * the problem as soon as the method returns. The line "end" runs Complete, which looks for what is
 * still absent. The state leaves the reader only when all of this has passed.
 */
#include "lab/lab_file/lab_reader.h"

#include <utility>

#include "fsys/paths.h"
#include "gui/text_window.h"
#include "lab/lab_file/lab_words.h"
#include "lab/lab_file/reader.h"
#include "memory/memory.h"
#include "virus/catalogue.h"

namespace quorix::labfile {

// The last value says that the line must stand exactly once: Read refuses a second one through
// seen_, and Complete refuses a file without it. The others may be repeated or left out as far as
// this table goes. A new keyword needs its entry here, or Read refuses the line.
const std::array<Reader::LineKind, 18> Reader::kLines{{
    {"machine", &Reader::LineMachine, true},
    {"trace-mode", &Reader::LineTraceMode, true},
    {"red-coloring", &Reader::LineRedColoring, true},
    {"infection-marks", &Reader::LineInfectionMarks, true},
    {"floppies", &Reader::LineFloppies, true},
    {"clock", &Reader::LineClock, true},
    {"drives", &Reader::LineDrives, true},
    {"search-path", &Reader::LineSearchPath, true},
    {"virus", &Reader::LineVirus, true},
    {"user-virus", &Reader::LineUserVirus, true},
    {"engine", &Reader::LineEngine, true},
    {"watch", &Reader::LineWatch, true},
    {"console", &Reader::LineConsole, true},
    {"disk", &Reader::LineDisk, false},
    {"dir", &Reader::LineDir, false},
    {"file", &Reader::LineFile, false},
    {"memory", &Reader::LineMemory, false},
    {"row", &Reader::LineRow, false},
}};

namespace {

// The first line: "QUORIX laboratory N". None when it is one this program reads.
std::optional<std::string> HeaderProblem(std::string_view line) {
  const std::string prefix = std::string(kMagic) + " ";
  // NumberIn wants the whole rest of the line to be the number, so a word after it makes the
  // header unreadable. A number above the limit of 1'000'000 counts as no laboratory at all, not
  // as one of a later version.
  const auto version =
      line.starts_with(prefix) ? NumberIn(line.substr(prefix.size()), 1, 1'000'000) : std::nullopt;
  if (!version) return "this is not a QUORIX laboratory (its first line is not \"" + prefix + "N\")";
  if (*version > kVersion) {
    return "this laboratory is of version " + std::to_string(*version) +
           "; this QUORIX reads versions 1 to " + std::to_string(kVersion) + ": open it with a later QUORIX";
  }
  return std::nullopt;
}

}  // namespace

std::optional<LabFileError> Reader::Read(std::string_view text) {
  std::size_t at = 0;
  bool ended = false;
  while (at < text.size()) {
    // find gives npos when no newline is left; the smaller value is then the end of the text, and
    // at = newline + 1 goes past it and ends the loop.
    const std::size_t newline = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, newline - at);
    // A last line without its line end may be one that was cut in two.
    const bool unfinished = newline == text.size();
    at = newline + 1;
    ++line_;
    // Files with CR LF line ends read the same; a \r left here would become part of the last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Tested before blank lines and comments are skipped, so nothing may stand above the header.
    if (line_ == 1) {
      if (auto problem = HeaderProblem(line)) return LabFileError{line_, *problem};
      continue;
    }
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    // Blank lines and comments have been passed over by now, so these may still follow "end".
    if (ended) return LabFileError{line_, "a line follows the last line \"end\""};
    const auto cutHere = [&](std::string reason) {
      if (unfinished) reason = "the file is cut short in the middle of this line (" + reason + ")";
      return LabFileError{line_, std::move(reason)};
    };
    SplitLine split = Split(line);
    if (split.error) return cutHere(*split.error);
    // The line has a character that is not blank, so Split gives at least one word here. If that
    // word has a key, as in a=b, the keyword stays empty, matches nothing in kLines and the line
    // is refused. "end" with more words behind it is refused in the same way, since kLines does
    // not hold it.
    const std::string keyword = split.words.front().key.empty() ? split.words.front().value : std::string();
    if (keyword == "end" && split.words.size() == 1) {
      if (auto problem = Complete(line_)) return problem;
      ended = true;
      continue;
    }
    const LineKind* kind = nullptr;
    for (const LineKind& candidate : kLines)
      if (candidate.keyword == keyword) kind = &candidate;
    if (kind == nullptr) return cutHere("\"" + keyword + "\" is no line of a laboratory");
    if (kind->once && !seen_.insert(kind->keyword).second)
      return LabFileError{line_, "a second \"" + keyword + "\" line"};
    // Without the keyword, Plain(0, ...) is the first word after it, and Problem does not count
    // the keyword as a word too many.
    split.words.erase(split.words.begin());
    Fields fields(std::move(split.words));
    (this->*kind->read)(fields);
    // Asked even when the method found nothing wrong, because only here do words it did not read
    // come to light.
    if (auto problem = fields.Problem()) return cutHere(keyword + ": " + *problem);
  }
  if (line_ == 0) return LabFileError{0, "the file is empty: this is not a QUORIX laboratory"};
  // A cut can leave lines that read well: column=80 cut after the 8 is still a number. The absence
  // of "end" shows such a loss, as it does a cut between two lines.
  if (!ended) return LabFileError{line_, "the file ends before its last line \"end\": it is cut short"};
  return std::nullopt;
}

// After a failure the word is empty and the answer false; the Fields keeps the problem, so callers
// may store the answer unchecked.
bool Reader::OnOff(Fields& f, std::string_view what) {
  const std::string word = f.Plain(0, what);
  if (!f.Failed() && word != "on" && word != "off") f.Fail("\"" + word + "\" is neither on nor off");
  return word == "on";
}

void Reader::LineMachine(Fields& f) { state_.shell.machineOn = OnOff(f, "on or off"); }
void Reader::LineTraceMode(Fields& f) { state_.traceMode = OnOff(f, "on or off"); }
void Reader::LineRedColoring(Fields& f) { state_.shell.redColoring = OnOff(f, "on or off"); }
void Reader::LineInfectionMarks(Fields& f) { state_.shell.infectionMarks = OnOff(f, "on or off"); }

void Reader::LineFloppies(Fields& f) {
  const std::string size = f.Plain(0, "size");
  if (!f.Failed() && size != "5.25" && size != "3.5") f.Fail("the floppies are 5.25 or 3.5 inches");
  state_.shell.threeInchDisks = size == "3.5";
}

void Reader::LineClock(Fields& f) {
  const std::string date = f.Text("date", 10);
  const std::string time = f.Text("time", 8);
  if (f.Failed()) return;
  if (date != "none") {
    // The length is tested first, so that the fixed positions exist. Each part is read only if the
    // one before it was good, so a failure anywhere ends in an empty d: 1990-13-01 fails at the
    // month, and the day is not tried.
    const auto y = date.size() == 10 && date[4] == '-' && date[7] == '-'
                       ? NumberIn(date.substr(0, 4), 1980, 2099)
                       : std::nullopt;
    const auto m = y ? NumberIn(date.substr(5, 2), 1, 12) : std::nullopt;
    const auto d = m ? NumberIn(date.substr(8, 2), 1, 31) : std::nullopt;
    // The ranges alone let a day such as February 31 through; a negative weekday refuses a date
    // whose parts are each in range. !d stands first because y, m and d may be empty.
    if (!d || fsys::WeekdayOf(static_cast<int>(*y), static_cast<int>(*m), static_cast<int>(*d)) < 0)
      return f.Fail("date=" + date + " is no date from 1980-01-01 to 2099-12-31");
    state_.date = fsys::SimCalendarDate{static_cast<int>(*y), static_cast<int>(*m), static_cast<int>(*d), 0};
  }
  // "none" stores nothing, and RestoreLaboratory then sets no time of its own. Otherwise h, m and
  // s hang on one another as the parts of the date do, and s alone tells whether all three are
  // good.
  if (time != "none") {
    const auto h = time.size() == 8 && time[2] == ':' && time[5] == ':' ? NumberIn(time.substr(0, 2), 0, 23)
                                                                        : std::nullopt;
    const auto m = h ? NumberIn(time.substr(3, 2), 0, 59) : std::nullopt;
    const auto s = m ? NumberIn(time.substr(6, 2), 0, 59) : std::nullopt;
    if (!s) return f.Fail("time=" + time + " is no time from 00:00:00 to 23:59:59");
    state_.time = fsys::SimClockTime{static_cast<int>(*h), static_cast<int>(*m), static_cast<int>(*s)};
  }
}

void Reader::LineDrives(Fields& f) {
  const std::string current = f.Text("current", 1);
  // Four characters leave room for "none"; a floppy's number needs only one.
  const std::string a = f.Text("a", 4);
  if (f.Failed()) return;
  if (current != "A" && current != "C") return f.Fail("current= is A or C");
  state_.currentDrive = current[0];
  // floppyInDrive is left alone here; RestoreLaboratory takes 0 as no floppy in the drive.
  if (a == "none") return;
  const auto floppy = NumberIn(a, 1, 5);
  if (!floppy) return f.Fail("a= is none or a floppy from 1 to 5");
  state_.floppyInDrive = static_cast<int>(*floppy);
}

void Reader::LineSearchPath(Fields& f) {
  state_.searchPath = f.Plain(0, "path");
  // Plain sets no limit on length as Text does, so the limit is tested here.
  if (state_.searchPath.size() > fsys::kTextMax) f.Fail("the path is longer than 255 characters");
}

const virus::VirusEntry* Reader::Virus(Fields& f, std::string_view key) {
  const std::string name = f.Text(key, virus::VirusEntry::kNameMax);
  // Null means both "none" and a failed read; the Fields tells the two apart, so Read refuses the
  // line before the null can be taken for a choice.
  if (f.Failed() || name == "none") return nullptr;
  const virus::VirusEntry* entry = frame_.catalogue.FindVirus(name);
  // The list fills its names with blanks, which the file leaves out.
  if (entry == nullptr) {
    std::string padded = name;
    // Text has limited the name to kNameMax, so resize can only add blanks and never cuts it.
    padded.resize(virus::VirusEntry::kNameMax, ' ');
    entry = frame_.catalogue.FindVirus(padded);
  }
  if (entry == nullptr) f.Fail("the virus \"" + name + "\" is not in the catalogue");
  return entry;
}

void Reader::LineVirus(Fields& f) {
  state_.chosenVirus = Virus(f, "chosen");
  state_.activeVirus = Virus(f, "active");
}

void Reader::LineUserVirus(Fields& f) {
  // Starts from the catalogue's own user virus, so whatever the line does not name keeps its
  // present value. The flags are then all written, set or cleared. The features and damages arrays
  // must have at least as many places as FeatureWords and DamageWords, in the same order, since
  // the index is all that joins them.
  state_.userVirus = frame_.catalogue.UserVirus();
  const std::vector<bool> features = f.Flags("features", FeatureWords());
  const std::vector<bool> damages = f.Flags("damages", DamageWords());
  for (std::size_t i = 0; i < features.size(); ++i) state_.userVirus.features[i] = features[i];
  for (std::size_t i = 0; i < damages.size(); ++i) state_.userVirus.damages[i] = damages[i];
}

void Reader::LineEngine(Fields& f) {
  virus::EngineCounters& engine = state_.engine;
  // Number stays within its bounds even after a failure, so the cast to 16 bits loses nothing.
  engine.infectionGrowth = static_cast<std::int16_t>(f.Number("growth", 0, 32767));
  engine.activationCount = static_cast<int>(f.Number("activations", 0, 5));
  engine.virusResident = f.YesNo("resident");
  engine.commandInterpreterInfected = f.YesNo("interpreter");
  const std::string drive = f.Text("last-drive", 1);
  if (!f.Failed() && drive != "A" && drive != "C") return f.Fail("last-drive= is A or C");
  // After a failed read `drive` may be empty, so its first character is taken only when nothing
  // has failed.
  if (!f.Failed()) engine.lastAccessedDrive = drive[0];
}

void Reader::LineWatch(Fields& f) {
  tools::WatchSettings& watch = state_.watch;
  watch.answer = f.Text("answer", fsys::kTextMax);
  watch.deleteGuard = f.YesNo("delete");
  watch.formatGuard = f.YesNo("format");
  watch.fileWriteGuard = f.YesNo("file-write");
  watch.sectorWriteGuard = f.YesNo("sector-write");
  watch.stayResidentGuard = f.YesNo("stay-resident");
}

void Reader::LineMemory(Fields& f) {
  std::string name = f.Plain(0, "program's name");
  if (f.Failed()) return;
  // A quoted "" is a word of its own and passes Plain, so the empty name has to be refused here.
  if (name.empty() || name.size() > memory::ResidentProgram::kNameMax)
    return f.Fail("a program's name has 1 to 255 characters");
  state_.residents.push_back(std::move(name));
}

void Reader::LineConsole(Fields& f) {
  // Column and row count from 1, and their upper bounds come from the frame's console, so a file
  // is checked against the console it will be shown in.
  state_.consoleColumn = static_cast<int>(f.Number("column", 1, frame_.consoleColumns));
  state_.consoleRow = static_cast<int>(f.Number("row", 1, frame_.consoleRows));
}

void Reader::LineRow(Fields& f) {
  const std::string number = f.Plain(0, "row number");
  std::string text = f.Plain(1, "row's text");
  if (f.Failed()) return;
  const auto row = NumberIn(number, 1, frame_.consoleRows);
  if (!row)
    return f.Fail("the console has rows 1 to " + std::to_string(frame_.consoleRows) + ", not " + number);
  if (text.size() > static_cast<std::size_t>(frame_.consoleColumns))
    return f.Fail("the row is longer than the console's " + std::to_string(frame_.consoleColumns) +
                  " columns");
  // A set remembers the rows, because an empty entry in consoleRows may be a row left out or one
  // given as "".
  if (!rowsSeen_.insert(static_cast<int>(*row)).second) return f.Fail("row " + number + " stands twice");
  const auto index = static_cast<std::size_t>(*row - 1);
  // Rows may come in any order. If row 3 comes first, the list grows to three with two empty rows
  // before it; a later row 1 goes to index 0 and the list does not shrink.
  if (state_.consoleRows.size() <= index) state_.consoleRows.resize(index + 1);
  state_.consoleRows[index] = std::move(text);
}

// Runs at "end", when each required line has had its chance to appear. The first one absent in the
// order of kLines is reported at the line of "end", having no line of its own.
std::optional<LabFileError> Reader::Complete(int endLine) {
  for (const LineKind& kind : kLines) {
    if (kind.once && !seen_.contains(kind.keyword))
      return LabFileError{endLine, "the laboratory has no \"" + std::string(kind.keyword) + "\" line"};
  }
  return CompleteDisks();
}

// The reader and its half-filled state are dropped on an error, so a caller never sees part of a
// laboratory.
std::variant<LaboratoryState, LabFileError> ReadLaboratory(std::string_view text, const LabFrame& frame) {
  Reader reader(frame);
  if (auto error = reader.Read(text)) return std::move(*error);
  return std::move(reader.State());
}

}  // namespace quorix::labfile
