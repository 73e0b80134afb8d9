// The parameters, the console output and the drive arguments every tool shares.
#include "tools/tool_framework.h"

#include <algorithm>
#include <utility>

#include "base/notifications.h"
#include "base/run_flags.h"
#include "base/upper_case.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "fsys/paths.h"
#include "fsys/program_files.h"
#include "gui/console_window.h"
#include "machine/command_args.h"
#include "platform/platform.h"
#include "virus/moments.h"

namespace quorix::tools {
namespace {

// ClearRow blanks at most this many columns; a console of 40 columns or fewer gets one less than
// its width.
constexpr int kClearedColumns = 40;

bool IsOptionLead(char c) { return c == '/' || c == '+' || c == '-'; }

// Appends only what still fits, so a string built up through here never passes kTextMax. The inner
// min keeps the unsigned subtraction from wrapping when the target is already over the limit; then
// nothing is added.
void AppendCut(std::string& to, std::string_view text) {
  to.append(text.substr(0, fsys::kTextMax - std::min(fsys::kTextMax, to.size())));
}

}  // namespace

// Reads words[0] unconditionally, so the argument list must hold at least the program name. A
// refused parameter is only recorded here; CheckToolParameters reports it once Run has written the
// banner.
AntivirusTool::AntivirusTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args,
                             std::string_view allowed, Paths paths)
    : machine_(machine), virus_(virus) {
  // Without its drive too: started as A:VIVIRIR the guard is still VIVIRIR.
  programName = fsys::LastComponent(args.words[0]).substr(0, fsys::kTextMax);
  if (programName.size() >= 2 && programName[1] == ':') programName.erase(0, 2);
  allowedOptions = std::string(allowed);
  // One option per lead character: "/R" gives 1, "+WF +WS" gives 2.
  maxOptions = static_cast<int>(std::count_if(allowedOptions.begin(), allowedOptions.end(), IsOptionLead));
  // Word 0 is the program name, so the count is held to the words that follow it.
  const int count = std::clamp(args.count, 0, static_cast<int>(args.words.size()) - 1);
  for (int w = 1; w <= count; ++w) {
    const std::string& word = args.words[static_cast<std::size_t>(w)];
    // Nothing after the first refused parameter is taken.
    if (word.empty() || invalidParameter) continue;
    if (IsOptionLead(word[0])) {
      // A plain substring test: "+W" passes for "+WF +WS", "/" alone always.
      if (allowedOptions.find(word.substr(1)) == std::string::npos) invalidParameter = true;
      // Joined without a separator, and a refused option is added as well.
      AppendCut(optionText, word);
    } else if (paths == Paths::Accepted) {
      // Several path words run together: "A:" and "B:" become "A:B:", which SplitDriveSpecs takes
      // apart again at the colons.
      AppendCut(pathText, word);
    } else {
      invalidParameter = true;
    }
  }
  // Index of the last parameter, counted from 0, and -1 when there is none. Because
  // CheckToolParameters compares it with maxOptions, one parameter more than the options is let
  // through: with "/R" two pass (1 > 1 is false) and three are refused.
  lastParamIndex = count - 1;
}

// Banner, ParametersRefused and Work are virtual, so this sequence has to run on the finished
// object and not from the constructor.
void AntivirusTool::Run() {
  WriteLine(Banner());
  if (ParametersRefused()) return;
  residentName = programName;
  Work();
}

// The count is tested first, so a run with both faults writes only the count message.
bool AntivirusTool::CheckToolParameters() {
  if (lastParamIndex > maxOptions) {
    WriteLineBlank(fsys::message::kInvalidParameterCount);
    return true;
  }
  if (invalidParameter) {
    WriteLineBlank(fsys::message::kInvalidParameter);
    return true;
  }
  return false;
}

bool AntivirusTool::HasOption(std::string_view option) const {
  return optionText.find(option) != std::string::npos;
}

// --- Output -----------------------------------------------------------------

void AntivirusTool::WriteText(std::string_view text) { machine_.console.WriteText(text); }
void AntivirusTool::WriteLine(std::string_view text) { machine_.console.WriteLine(text); }

void AntivirusTool::WriteLineBlank(std::string_view text) {
  WriteLine(text);
  WriteLine("");
}

void AntivirusTool::SetColumn(int column) {
  auto& console = machine_.console;
  console.SetCursor(std::clamp(column, 1, console.Columns()), console.CursorRow());
}

void AntivirusTool::SetRow(int row) {
  auto& console = machine_.console;
  console.SetCursor(console.CursorColumn(), std::clamp(row, 1, console.Rows()));
}

int AntivirusTool::CursorRow() const { return machine_.console.CursorRow(); }

// The cursor moves to the row, and the column is reset a second time because writing the blanks
// moved it. The width is kept from going negative, since the cast would turn -1 into an enormous
// length.
void AntivirusTool::ClearRow(int row) {
  const int remembered = CursorRow();
  SetRow(row);
  SetColumn(1);
  // Never to the row's end: a full row would wrap and scroll.
  const int width = std::min(kClearedColumns, machine_.console.Columns() - 1);
  WriteText(std::string(static_cast<std::size_t>(std::max(width, 0)), ' '));
  SetColumn(1);
  SetRow(remembered);
}

// With width 30 and maxPad 10, a path of 12 characters gets 10 blanks, not 18. The size test must
// come before the subtraction, which is unsigned.
void AntivirusTool::WriteProgress(std::string_view path, std::size_t width, std::size_t maxPad) {
  WriteText(path);
  if (path.size() < width) WriteText(std::string(std::min(width - path.size(), maxPad), ' '));
}

// An empty result can be an empty answer or a pending event; a caller that must tell them apart
// asks EventPending.
std::string AntivirusTool::Ask(std::string_view question) {
  WriteText(question);
  std::string answer;
  machine_.console.ReadLine(answer, gui::Remember::No);
  if (EventPending()) return {};
  return UpperCase(std::move(answer));
}

bool AntivirusTool::EventPending() const { return machine_.flags.eventPending; }

void AntivirusTool::Wait(int milliseconds) { machine_.platform.Wait(milliseconds); }

// Null is accepted because a drive argument that failed to resolve may have no disk.
void AntivirusTool::DiskChanged(const fsys::SimDisk* disk) {
  if (disk != nullptr) machine_.notify.Changed(Notice::Disk(*disk));
}

// --- Drive arguments ---------------------------------------------------

char AntivirusTool::LetterOf(const fsys::SimDisk* disk) const { return machine_.fs.LetterOf(disk); }
void AntivirusTool::DriveAccess(const fsys::SimDisk* disk) { machine_.fs.DriveAccess(disk); }
void AntivirusTool::SetDriveLight(const fsys::SimDisk* disk, bool on) { machine_.fs.SetDriveLight(disk, on); }

// Cuts one argument per colon, then gives the remaining text to each: "A:B:*.COM" becomes
// "A:*.COM" and "B:*.COM". Without a colon the whole text, even an empty one, is the single
// argument, so the result is at least 1.
int AntivirusTool::SplitDriveSpecs() {
  int n = 0;
  for (auto& spec : specs_) spec = DriveSpec{};
  for (int j = 0; j < kMaxDriveSpecs; ++j) {
    const std::size_t colon = pathText.find(':');
    if (colon == std::string::npos) continue;
    // The drive is whatever the first two characters are.
    specs_[static_cast<std::size_t>(n)].text = pathText.substr(0, 2);
    pathText.erase(0, colon + 1);
    ++n;
  }
  if (n == 0) {
    specs_[0].text = pathText;
    n = 1;
  } else if (!pathText.empty()) {
    for (int j = 0; j < n; ++j) AppendCut(specs_[static_cast<std::size_t>(j)].text, pathText);
  }
  pathText.clear();
  const std::string& first = specs_[0].text;
  // Decided before ResolveDriveSpec replaces the text with the leaf. The first argument speaks for
  // the others because they share the same remainder.
  wholeDrive_ = first.size() == 2 && first[1] == ':';
  return n;
}

// Disk and directory are stored before the checks, so a caller can still use the disk after a
// false result. Call it once per split, as the text it resolves is overwritten by the leaf.
bool AntivirusTool::ResolveDriveSpec(int i) {
  DriveSpec& spec = Spec(i);
  auto& fs = machine_.fs;
  fsys::ResolvedArg arg = fs.ResolveArg(spec.text);
  spec.text = arg.leaf;
  spec.disk = arg.disk;
  spec.directory = arg.directory;
  // Resolving or touching the directory can leave an event pending; either way the run gives up
  // without a message.
  if (EventPending()) return false;
  // A tool that opens a directory while a directory virus is active infects it.
  if (spec.directory) virus_.moments.DirectoryTouched(spec.directory.get());
  if (EventPending()) return false;
  DriveAccess(spec.disk);
  if (spec.disk == nullptr) {
    WriteLineBlank(fsys::message::kInvalidDrive);
    return false;
  }
  if (!spec.directory || spec.directory->disk == nullptr) {
    WriteLineBlank(fsys::message::kInvalidDirectory);
    return false;
  }
  // An empty leaf stands for all files, but a leaf without a dot is refused: "*.COM" passes,
  // "README" does not.
  if (!spec.text.empty() && spec.text.find('.') == std::string::npos) {
    WriteLineBlank(fsys::message::kFileNotFound);
    return false;
  }
  spec.mask = fsys::ParseName(spec.text);
  return true;
}

// Returns its own list of shared pointers, so the files stay alive and the loop stays valid if the
// caller's work alters the directory. The mask is ignored when the text is empty.
std::vector<std::shared_ptr<fsys::SimFile>> AntivirusTool::SelectedFiles(const fsys::SimDir& directory,
                                                                         const DriveSpec& spec,
                                                                         bool programsOnly) {
  std::vector<std::shared_ptr<fsys::SimFile>> taken;
  for (const auto& file : directory.files) {
    if (!spec.text.empty() && !fsys::MatchName(file->name, spec.mask)) continue;
    if (programsOnly && !fsys::HoldsProgramCode(file->name)) continue;
    taken.push_back(file);
  }
  return taken;
}

std::string AntivirusTool::ToolFilePath(const fsys::SimDisk& disk, const fsys::SimDir& directory,
                                        const fsys::SimFile& file) const {
  // The root's path already ends in a backslash, so none is added: "\" gives "A:\X.COM", "\DOS"
  // gives "A:\DOS\X.COM".
  const std::string dir = fsys::FullPath(directory);
  return std::string(1, LetterOf(&disk)) + ":" + dir + (dir == "\\" ? "" : "\\") + fsys::FullName(file.name);
}

}  // namespace quorix::tools
