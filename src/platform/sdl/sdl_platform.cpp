// The SDL2 backend.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/data_files.h"
#include "platform/document_file.h"
#include "platform/frame_composer.h"
#include "platform/framebuffer.h"
#include "platform/host_clock.h"
#include "platform/laboratory_folder.h"
#include "platform/pointer_latch.h"
#include "platform/screenshot.h"
#include "platform/sdl/display_wait.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/speaker.h"
#include "platform/sdl/window_picture.h"

namespace quorix::platform {
namespace {

constexpr int kInitialWidth = 960;
constexpr int kInitialHeight = 720;
// Between two polls that do not block, a changed screen is shown at most this
// often, so that a program drawing much between polls is not slowed down.
constexpr Uint64 kPollPresentIntervalMs = 15;
// A look at the keyboard or the mouse reads the window's events only when the
// last wait or look that read them is this old: a dialogue asks several
// questions after each wait, and each read of the event queue is a read of
// the display's socket.
constexpr Uint64 kPollPumpIntervalMs = 10;

std::uint8_t ButtonBit(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return PointerLatch::kLeft;
  if (sdlButton == SDL_BUTTON_RIGHT) return PointerLatch::kRight;
  return 0;
}

enum class Blocking { No, Yes };

}  // namespace

struct SdlPlatform::State {
  explicit State(SdlPlatform& platform) : self(platform) {}
  ~State() {
    speaker.reset();
    picture.reset();
    if (window != nullptr) SDL_DestroyWindow(window);
    if (videoStarted) SDL_Quit();
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  SdlPlatform& self;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  std::unique_ptr<WindowPicture> picture;
  std::unique_ptr<DisplayWait> display;
  std::unique_ptr<Speaker> speaker;

  const Framebuffer* screen = nullptr;
  bool dropText = false;  // the text of the last key down is not typed

  bool pointerKnown = false;
  int pointerX = 0, pointerY = 0;  // window coordinates of the host pointer
  Letterbox pointerBox;            // the window size the pointer was last mapped with

  // After F12 the title tells of the screenshot until titleUntil (0: no message).
  Uint64 titleUntil = 0;

  // What the window's title showed last.
  std::string titleShown = "QUORIX";

  // In full screen no title bar shows: the hint goes beside the picture.
  void PlaceNote(const WindowTitle& title) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    picture->SetNote(full ? Utf8ToCp437(title.Hint()) : std::string());
    if (picture->NoteChanged()) windowDirty = true;
  }

  // The window must be painted afresh (exposed, resized); other changes are
  // found by comparing with what the picture showed last.
  bool windowDirty = true;
  Uint64 lastPresent = 0;
  Uint64 lastPump = 0;

  // With QUORIX_LATENCY_LOG set, the time from a key's arrival to the next
  // frame presented goes to standard error (bench/window_modal.sh reads it).
  const bool logLatency = std::getenv("QUORIX_LATENCY_LOG") != nullptr;
  Uint64 keyArrived = 0;

  void KeyArrived() {
    if (logLatency && keyArrived == 0) keyArrived = SDL_GetPerformanceCounter();
  }

  const Letterbox& Box() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != pointerBox.windowW() || h != pointerBox.windowH()) pointerBox = Letterbox(w, h);
    return pointerBox;
  }

  // Maps the host pointer through the window's letterbox onto the screen.
  void PlaceMouse() {
    const Letterbox& box = Box();
    self.Pointer().MoveTo(box.ScreenX(pointerX), box.ScreenY(pointerY));
  }

  void PointerAt(int windowX, int windowY) {
    pointerKnown = true;
    pointerX = windowX;
    pointerY = windowY;
    PlaceMouse();
  }

  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    windowDirty = true;
    PlaceNote(self.Title());
  }

  void TakeScreenshot() {
    if (screen == nullptr) return;
    const std::string told =
        SaveScreenshot(*screen, PicturesFolder(ProcessPicturesFolderSources()), HostNow());
    self.Title().SetMessage(told);
    self.TitleChanged();
    titleUntil = SDL_GetTicks64() + kScreenshotTitleMs;
  }

  void RestoreTitleWhenDue() {
    if (titleUntil == 0 || SDL_GetTicks64() < titleUntil) return;
    self.Title().SetMessage("");
    self.TitleChanged();
    titleUntil = 0;
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        self.Close();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            self.Close();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The picture moved under the pointer.
            if (pointerKnown) PlaceMouse();
            windowDirty = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A release outside the window may never reach us; no button may stick.
            self.Pointer().ReleaseAll();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            windowDirty = true;
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN: {
        const SDL_Keysym& sym = event.key.keysym;
        const bool enter = sym.sym == SDLK_RETURN || sym.sym == SDLK_KP_ENTER;
        if (enter && (sym.mod & KMOD_ALT)) {
          if (event.key.repeat == 0) ToggleFullScreen();
          break;
        }
        // F12 alone is the screenshot; with Shift, Ctrl or Alt it is the program's key.
        if (sym.sym == SDLK_F12 && (sym.mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT)) == 0) {
          if (event.key.repeat == 0) TakeScreenshot();
          break;
        }
        for (int code : TranslateKeyDown(sym.sym, sym.mod)) self.AddKey(code);
        dropText = !TakesText(sym.sym, sym.mod);
        KeyArrived();
        break;
      }
      case SDL_TEXTINPUT:
        // Alt+1 is the desktop's key, not a 1 typed.
        if (std::exchange(dropText, false)) break;
        for (char byte : Utf8ToCp437(event.text.text)) self.AddKey(static_cast<unsigned char>(byte));
        KeyArrived();
        break;
      case SDL_MOUSEMOTION:
        PointerAt(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        PointerAt(event.button.x, event.button.y);
        self.Pointer().Press(ButtonBit(event.button.button));
        break;
      case SDL_MOUSEBUTTONUP:
        PointerAt(event.button.x, event.button.y);
        self.Pointer().Release(ButtonBit(event.button.button));
        break;
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the other way round; the notches count as the user turns.
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        self.Pointer().Turn(notches);
        break;
      }
      default:
        break;
    }
  }

  void Present() {
    picture->Show(screen, self.Cursor(), windowDirty ? Redraw::Everything : Redraw::ChangesOnly);
    windowDirty = false;
    lastPresent = SDL_GetTicks64();
    if (keyArrived != 0) {
      const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - keyArrived) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
      std::fprintf(stderr, "latency %.3f ms\n", ms);
      keyArrived = 0;
    }
  }

  void PresentIfChanged(Blocking blocking) {
    if (!windowDirty && !picture->Outdated(screen, self.Cursor())) return;
    if (blocking == Blocking::No && SDL_GetTicks64() - lastPresent < kPollPresentIntervalMs) return;
    Present();
  }

  // The events already in SDL's queue, taken without reading the display's
  // socket again (every SDL_PollEvent would).
  void TakeQueued() {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
    RestoreTitleWhenDue();
  }

  void TakeEvents() {
    SDL_PumpEvents();
    lastPump = SDL_GetTicks64();
    TakeQueued();
  }

  void Pump(Blocking blocking) {
    TakeEvents();
    PresentIfChanged(blocking);
  }

  // Sleeps on the display until the deadline, or until `until` holds. The
  // screen is shown before each sleep; when the input is there already
  // nothing is shown, since the caller takes it and draws on (a typed key
  // would otherwise send a frame with the text cursor taken off, and then
  // the one with the key's letter).
  void BlockUntil(Uint64 deadline, Until until) {
    // A dialogue that has just looked at the keys and the mouse had the
    // events read for it; the wait below reads the socket anyway.
    if (SDL_GetTicks64() - lastPump >= kPollPumpIntervalMs) {
      TakeEvents();
    } else {
      RestoreTitleWhenDue();
    }
    while (!self.Reached(until)) {
      PresentIfChanged(Blocking::Yes);
      const Uint64 now = SDL_GetTicks64();
      if (now >= deadline) return;
      Uint64 left = std::min<Uint64>(deadline - now, 1000 * 60);
      // A speaker that has fallen silent wants to pause or close its device.
      if (const int settle = speaker->Settle(); settle != Speaker::kSettled)
        left = std::min<Uint64>(left, static_cast<Uint64>(settle) + 1);
      if (titleUntil != 0) left = std::clamp<Uint64>(titleUntil - std::min(titleUntil, now), 1, left);
      display->Wait(static_cast<int>(left));
      TakeEvents();
    }
  }
};

SdlPlatform::SdlPlatform() : state_(std::make_unique<State>(*this)) {
  State& s = *state_;
  // The window's surface must stay in memory we fill ourselves: a GL path
  // behind it costs some ten times the memory of the whole lab.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Only video (with its events) and audio: an open joystick subsystem would
  // turn every wait into polling.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw WindowUnavailable(std::string("cannot open the window: ") + SDL_GetError());
  }
  s.videoStarted = true;
  // Without a display SDL falls back to an invisible window; nobody could
  // use the lab there, unless that driver was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    const char* display = SDL_getenv("DISPLAY");
    throw WindowUnavailable(std::string("cannot open the window: no display could be opened (DISPLAY=") +
                            (display != nullptr ? display : "") + ")");
  }
  s.window = SDL_CreateWindow(s.titleShown.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kInitialWidth, kInitialHeight, SDL_WINDOW_RESIZABLE);
  if (s.window == nullptr) throw WindowUnavailable(std::string("cannot open the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(s.window, 320, 240);
  if (SDL_GetWindowSurface(s.window) == nullptr) {
    throw WindowUnavailable(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  s.picture = std::make_unique<WindowPicture>(s.window);
  s.display = std::make_unique<DisplayWait>(s.window);
  // Our own cursor is drawn into the picture.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  s.speaker = std::make_unique<Speaker>();
  Title().SetSilent(s.speaker->Silent());
  TitleChanged();
  s.Present();
}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::AttachScreen(const Framebuffer* screen) {
  state_->screen = screen;
  state_->windowDirty = true;
  state_->Pump(Blocking::Yes);
}

void SdlPlatform::Describe(std::string_view text) {
  if (!printDescriptions_) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void SdlPlatform::ShowPointerAt(int x, int y) {
  Pointer().MoveTo(x, y);
  state_->PresentIfChanged(Blocking::No);
}

// A question between waits: the events read by the last wait still hold.
void SdlPlatform::Poll() {
  if (SDL_GetTicks64() - state_->lastPump >= kPollPumpIntervalMs) state_->Pump(Blocking::No);
}

void SdlPlatform::Block(int milliseconds, Until until) {
  const Uint64 deadline =
      milliseconds == kNoDeadline ? UINT64_MAX : SDL_GetTicks64() + static_cast<Uint64>(milliseconds);
  state_->BlockUntil(deadline, until);
}

bool SdlPlatform::Sound(int hertz) { return state_->speaker->ToneOn(hertz); }

void SdlPlatform::ShowTitle(const WindowTitle& title) {
  State& s = *state_;
  if (s.picture) s.PlaceNote(title);
  const std::string text = title.Text();
  if (text == s.titleShown) return;
  SDL_SetWindowTitle(s.window, text.c_str());
  s.titleShown = text;
}

std::string SdlPlatform::SaveLaboratory(std::string_view name, std::string_view text) {
  return LaboratoryFolder(DocumentsLaboratoryFolder()).Save(name, text);
}

std::vector<std::string> SdlPlatform::SavedLaboratories() {
  return LaboratoryFolder(DocumentsLaboratoryFolder()).Names();
}

LaboratoryRead SdlPlatform::ReadLaboratory(std::string_view name) {
  return LaboratoryFolder(DocumentsLaboratoryFolder()).Read(name);
}

std::unique_ptr<DataFiles> SdlPlatform::OpenDataFiles() { return FindDataFiles(); }

SavedDocument SdlPlatform::SaveDocument(std::string_view name, std::string_view text) {
  return SaveDocumentFile(DocumentsFolder(), name, text);
}

}  // namespace quorix::platform
