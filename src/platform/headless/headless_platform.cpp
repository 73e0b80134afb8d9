// The headless backend: a virtual clock, scripted input and a tone log.
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "platform/data_files.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/virtual_clock.h"
#include "platform/laboratory_folder.h"
#include "platform/laboratory_name.h"
#include "platform/window_title.h"

namespace quorix::platform {
namespace {

// How far a look at the keyboard or the mouse that finds nothing new moves
// the clock, so that a polling loop that never waits still lets time pass.
constexpr std::int64_t kPollMs = 1;
// How far a wait without a deadline moves it when no scripted wait runs.
constexpr std::int64_t kNoDeadlineStepMs = 20;

}  // namespace

struct HeadlessPlatform::State {
  explicit State(const Options& o) : options(o), random(o.seed), clock(o.start), input(clock) {}

  Options options;
  RandomSource random;
  VirtualClock clock;
  ScriptedInput input;

  bool asksForUser = true;  // outside a call of the source, as a direct caller expects
  std::int64_t pollsWithoutProgress = 0;
  std::uint64_t progressSeen = 0;

  bool cursorVisible = false;
  CursorShape cursor;
  WindowTitle title;
  std::vector<std::string> described;
  const Framebuffer* screen = nullptr;
  std::vector<std::pair<std::string, std::string>> documents;

  std::map<std::string, std::string> laboratories;  // by name, while no folder is named
  std::optional<LaboratoryFile> offered;

  bool toneOn = false;
  int toneHertz = 0;
  std::int64_t toneStartMs = 0;

  void Advance(std::int64_t ms) {
    if (ms <= 0) return;
    clock.Advance(ms);
    if (clock.ElapsedMs() > options.maxVirtualMs) {
      throw RunawayError("runaway: the run went past its bound of " + std::to_string(options.maxVirtualMs) +
                         " ms of virtual time" + Hint());
    }
  }

  // Every input call counts as a poll; taking scripted input resets the
  // count. After the close nothing counts as progress, so a program that
  // ignores the endless Esc still meets the bound.
  void BeginCall(ScriptedInput::Asking asking, bool forUser = true) {
    asksForUser = forUser;
    input.BeginCall(asking);
    if (input.Progress() != progressSeen && !input.Closed()) {
      progressSeen = input.Progress();
      pollsWithoutProgress = 0;
    }
    if (++pollsWithoutProgress > options.maxPollsWithoutProgress) {
      throw RunawayError("runaway: " + std::to_string(options.maxPollsWithoutProgress) +
                         " polls of the keyboard and mouse passed without the program taking any input" +
                         Hint());
    }
  }

  std::string Hint() const {
    if (input.FrontIsMouse()) return " (it does not read the mouse steps queued before the next key)";
    if (input.Closed()) return " (after the input was used up)";
    return "";
  }

  void EndTone() {
    if (!toneOn) return;
    toneOn = false;
    if (options.toneLog != nullptr) {
      *options.toneLog << "[tone] " << toneHertz << " Hz " << (clock.ElapsedMs() - toneStartMs) << " ms\n";
    }
  }
};

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(Options{}) {}

HeadlessPlatform::HeadlessPlatform(Options options) : state_(std::make_unique<State>(options)) {}

// A tone still sounding at the end is logged with the time it sounded.
HeadlessPlatform::~HeadlessPlatform() { state_->EndTone(); }

void HeadlessPlatform::PushKey(int code) { state_->input.PushKey(code); }

void HeadlessPlatform::PushExtendedKey(int scanCode) {
  PushKey(key::kExtended);
  PushKey(scanCode);
}

void HeadlessPlatform::PushText(std::string_view cp437) {
  for (const char c : cp437) PushKey(static_cast<std::uint8_t>(c));
}

void HeadlessPlatform::PushMouse(int x, int y, std::uint8_t buttons) {
  state_->input.PushMouse(MouseState{x, y, buttons});
}

void HeadlessPlatform::PushWheel(int x, int y, int notches) {
  state_->input.PushMouse(MouseState{x, y, 0, notches});
}

void HeadlessPlatform::PushWait(int milliseconds) { state_->input.PushWait(milliseconds); }

void HeadlessPlatform::RequestClose() { state_->input.PushClose(); }

void HeadlessPlatform::SetInputSource(std::function<bool()> refill) {
  state_->input.SetSource(std::move(refill));
}

bool HeadlessPlatform::AsksForUser() const { return state_->asksForUser; }

std::int64_t HeadlessPlatform::ElapsedMs() const { return state_->clock.ElapsedMs(); }

void HeadlessPlatform::SetClock(const HostDateTime& now) { state_->clock.Set(now); }

const Framebuffer* HeadlessPlatform::AttachedScreen() const { return state_->screen; }

bool HeadlessPlatform::MouseCursorVisible() const { return state_->cursorVisible; }

MouseState HeadlessPlatform::CurrentMouse() const { return state_->input.CurrentMouse(); }

void HeadlessPlatform::AttachScreen(const Framebuffer* screen) { state_->screen = screen; }

bool HeadlessPlatform::KeyPressed() {
  State& s = *state_;
  s.BeginCall(ScriptedInput::Asking::Look);
  s.input.NoteWaited();
  if (s.input.Closed() || s.input.KeyReady()) return true;
  s.Advance(kPollMs);
  return false;
}

int HeadlessPlatform::ReadKey() {
  State& s = *state_;
  while (true) {
    s.BeginCall(ScriptedInput::Asking::Wait);
    s.input.NoteWaited();
    if (s.input.Closed()) return key::kEsc;
    if (s.input.KeyReady()) return s.input.TakeKey();
    if (s.input.FrontIsMouse()) {
      throw RunawayError(
          "runaway: the program waits for a key, but mouse steps it never reads are queued before it");
    }
    s.Advance(s.input.WaitLeftMs());
  }
}

// Only the queue as it stands: no scripted step is taken or asked for, so
// that a look costs a script nothing.
std::optional<int> HeadlessPlatform::PeekKey() {
  const ScriptedInput& input = state_->input;
  if (!input.KeyReady()) return std::nullopt;
  return input.FrontKey();
}

MouseState HeadlessPlatform::ReadMouse() {
  State& s = *state_;
  s.BeginCall(ScriptedInput::Asking::Look, false);
  const bool stepDue = s.input.MouseStepDue();
  const MouseState state = s.input.ReadMouse();
  if (!stepDue) s.Advance(kPollMs);
  return state;
}

void HeadlessPlatform::ShowMouseCursor(bool visible) { state_->cursorVisible = visible; }

void HeadlessPlatform::SetMouseRange(int minX, int maxX, int minY, int maxY) {
  state_->input.SetMouseRange(minX, maxX, minY, maxY);
}

// Without a window no cursor is drawn; the shape is kept for a test to ask.
void HeadlessPlatform::SetMouseCursor(const CursorShape& shape) { state_->cursor = shape; }

const CursorShape& HeadlessPlatform::MouseCursor() const { return state_->cursor; }

void HeadlessPlatform::SetTitleHint(std::string_view hint) { state_->title.SetHint(hint); }

std::string HeadlessPlatform::Title() const { return state_->title.Text(); }

void HeadlessPlatform::Describe(std::string_view text) {
  state_->described.emplace_back(text);
  if (state_->options.describeLog != nullptr) *state_->options.describeLog << "[describe] " << text << '\n';
}

const std::vector<std::string>& HeadlessPlatform::Described() const { return state_->described; }

// Once closed, nothing sounds any more.
void HeadlessPlatform::ToneOn(int hertz) {
  State& s = *state_;
  s.EndTone();
  if (s.input.Closed()) return;
  s.toneOn = true;
  s.toneHertz = hertz;
  s.toneStartMs = s.clock.ElapsedMs();
}

void HeadlessPlatform::ToneOff() { state_->EndTone(); }

// After the close a wait passes no time, as a closed window ends every wait
// at once; it counts as a poll, so that a program that only waits still
// meets the bound.
void HeadlessPlatform::Wait(int milliseconds) {
  State& s = *state_;
  s.input.NoteWaited();
  if (s.input.Closed()) {
    s.BeginCall(ScriptedInput::Asking::Look);
    return;
  }
  s.Advance(milliseconds);
}

void HeadlessPlatform::WaitForInput(int milliseconds) {
  State& s = *state_;
  s.BeginCall(ScriptedInput::Asking::Wait);
  s.input.NoteWaited();
  if (s.input.Closed() || s.input.KeyReady() || s.input.MouseStepDue()) return;
  std::int64_t ms = milliseconds == kNoDeadline ? kNoDeadlineStepMs : std::max(milliseconds, 0);
  if (s.input.WaitLeftMs() > 0) ms = std::min(ms, s.input.WaitLeftMs());
  s.Advance(ms);
}

HostDateTime HeadlessPlatform::Now() { return state_->clock.Now(); }

std::uint32_t HeadlessPlatform::Random(std::uint32_t bound) { return state_->random.Below(bound); }

void HeadlessPlatform::Reseed() {
  if (state_->options.reseed == Reseeding::KeepsTheSequence) return;
  state_->random.Seed(static_cast<std::uint64_t>(state_->clock.EpochMs()));
}

bool HeadlessPlatform::CloseRequested() { return state_->input.Closed(); }

std::unique_ptr<DataFiles> HeadlessPlatform::OpenDataFiles() { return FindDataFiles(); }

void HeadlessPlatform::OfferLaboratory(LaboratoryFile file) { state_->offered = std::move(file); }

const std::map<std::string, std::string>& HeadlessPlatform::LaboratoriesInMemory() const {
  return state_->laboratories;
}

std::string HeadlessPlatform::SaveLaboratory(std::string_view name, std::string_view text) {
  if (state_->options.laboratoryFolder)
    return LaboratoryFolder(*state_->options.laboratoryFolder).Save(name, text);
  if (const auto problem = LaboratoryNameProblem(name)) return *problem;
  state_->laboratories[std::string(name)] = std::string(text);
  return {};
}

std::vector<std::string> HeadlessPlatform::SavedLaboratories() {
  if (state_->options.laboratoryFolder) return LaboratoryFolder(*state_->options.laboratoryFolder).Names();
  std::vector<std::string> names;
  for (const auto& [name, text] : state_->laboratories) names.push_back(name);
  return names;
}

LaboratoryRead HeadlessPlatform::ReadLaboratory(std::string_view name) {
  if (state_->options.laboratoryFolder) return LaboratoryFolder(*state_->options.laboratoryFolder).Read(name);
  const auto found = state_->laboratories.find(std::string(name));
  if (found == state_->laboratories.end())
    return LaboratoryRead{std::nullopt,
                          std::string(name) + std::string(kLaboratoryExtension) + " is not there"};
  return LaboratoryRead{LaboratoryFile{found->first, found->second}, {}};
}

std::optional<LaboratoryFile> HeadlessPlatform::TakeOfferedLaboratory() {
  return std::exchange(state_->offered, std::nullopt);
}

bool HeadlessPlatform::LaboratoryOffered() const { return state_->offered.has_value(); }

SavedDocument HeadlessPlatform::SaveDocument(std::string_view name, std::string_view text) {
  state_->documents.emplace_back(name, text);
  return SavedDocument{true, "memory"};
}

const std::vector<std::pair<std::string, std::string>>& HeadlessPlatform::SavedDocuments() const {
  return state_->documents;
}

}  // namespace quorix::platform
