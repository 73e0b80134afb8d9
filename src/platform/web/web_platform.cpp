// The browser backend (Emscripten, html5.h, ASYNCIFY).
#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <deque>
#include <optional>
#include <vector>

#include "platform/frame_composer.h"
#include "platform/framebuffer.h"
#include "platform/random.h"
#include "platform/web/web_input.h"

namespace quorix::platform {
namespace {

// The page's glue (web_page.js, linked with --pre-js) does the JavaScript
// side: the canvas, the yield, the speaker.

// The bodies are JavaScript, which the formatter must leave alone.
// clang-format off
// Puts rows [y0, y1) of the RGBA picture (640 x 350, 4 bytes a pixel) on the canvas.
EM_JS(void, quorix_put_rows, (const std::uint8_t* rgba, int x0, int y0, int x1, int y1), {
  Module.quorixPage.putRows(rgba, x0, y0, x1, y1);
});

// Yields to the browser for `ms` milliseconds; a wait for input ends early at
// the next input event (quorix_wake), and a wait of 0 only lets the browser run.
EM_ASYNC_JS(void, quorix_sleep, (double ms, int wakeOnInput), {
  await Module.quorixPage.sleep(ms, wakeOnInput !== 0);
});

EM_JS(void, quorix_wake, (), { Module.quorixPage.wake(); });

EM_JS(void, quorix_canvas_box, (double* out), {
  var r = Module.quorixPage.canvas.getBoundingClientRect();
  HEAPF64[out >> 3] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
  HEAPF64[(out >> 3) + 2] = r.width;
  HEAPF64[(out >> 3) + 3] = r.height;
});

EM_JS(void, quorix_tone, (int hertz), { Module.quorixPage.speaker.tone(hertz); });

EM_JS(void, quorix_toggle_full_screen, (), { Module.quorixPage.toggleFullScreen(); });
// clang-format on

constexpr std::uint8_t kLeft = 1;
constexpr std::uint8_t kRight = 2;
// A program that polls without waiting still lets the browser run this often,
// so that the page shows its work and input arrives.
constexpr double kPollYieldIntervalMs = 20;
constexpr double kLongestSleepMs = 60'000;

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint8_t ButtonBit(unsigned short domButton) {
  if (domButton == 0) return kLeft;
  if (domButton == 2) return kRight;
  return 0;
}

bool SameCursor(const std::optional<CursorOverlay>& a, const std::optional<CursorOverlay>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->x == b->x && a->y == b->y && a->shape.screenMask == b->shape.screenMask &&
         a->shape.cursorMask == b->shape.cursorMask && a->shape.hotX == b->shape.hotX &&
         a->shape.hotY == b->shape.hotY;
}

constexpr PixelRect kWholeScreen{0, 0, Framebuffer::kWidth, Framebuffer::kHeight};

// What the canvas shows, composed as in the window (the same indices, the
// same cursor), kept to find the rows that changed.
class CanvasPicture {
 public:
  CanvasPicture()
      : shownPage_(static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight, 0),
        rgba_(static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight * 4, 0) {
    for (std::size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 255;
  }

  bool Outdated(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) const {
    if (!shownOnce_) return true;
    if (screen != nullptr && (screen->version != shownVersion_ || screen->palette != shownPalette_))
      return true;
    return !SameCursor(cursor, shownCursor_);
  }

  void Show(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) {
    bool everything = !shownOnce_ || screen == nullptr;
    if (screen != nullptr && screen->palette != shownPalette_) everything = true;
    PixelRect region = kWholeScreen;
    if (!everything) {
      region = ChangedArea(*screen);
      if (!SameCursor(cursor, shownCursor_)) {
        if (shownCursor_) region = region.Union(shownCursor_->Area().ClippedToScreen());
        if (cursor) region = region.Union(cursor->Area().ClippedToScreen());
      }
    }
    shownOnce_ = true;
    shownCursor_ = cursor;
    if (screen != nullptr) {
      shownVersion_ = screen->version;
      shownPalette_ = screen->palette;
    }
    if (region.Empty()) return;
    if (screen == nullptr) {
      std::fill(rgba_.begin(), rgba_.end(), 0);
      for (std::size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 255;
    } else {
      std::array<Rgb, 16> colours{};
      for (int i = 0; i < 16; ++i)
        colours[i] = EgaToRgb(static_cast<std::uint8_t>(screen->palette[i] & 0x3F));
      for (int y = region.y0; y < region.y1; ++y) {
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * Framebuffer::kWidth;
        std::memcpy(shownPage_.data() + row, screen->pages[0].data() + row, Framebuffer::kWidth);
      }
      const int width = region.x1 - region.x0;
      indices_.resize(static_cast<std::size_t>(width) * (region.y1 - region.y0));
      ComposeIndices(*screen, cursor ? &*cursor : nullptr, region, indices_.data());
      for (int y = region.y0; y < region.y1; ++y) {
        const std::uint8_t* in = indices_.data() + static_cast<std::ptrdiff_t>(y - region.y0) * width;
        std::uint8_t* out =
            rgba_.data() + (static_cast<std::ptrdiff_t>(y) * Framebuffer::kWidth + region.x0) * 4;
        for (int x = 0; x < width; ++x, out += 4) {
          const Rgb& c = colours[in[x]];
          out[0] = c.r;
          out[1] = c.g;
          out[2] = c.b;
        }
      }
    }
    quorix_put_rows(rgba_.data(), region.x0, region.y0, region.x1, region.y1);
  }

 private:
  PixelRect ChangedArea(const Framebuffer& screen) const {
    PixelRect area;
    const std::uint8_t* now = screen.pages[0].data();
    const std::uint8_t* shown = shownPage_.data();
    for (int y = 0; y < Framebuffer::kHeight; ++y) {
      const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * Framebuffer::kWidth;
      if (std::memcmp(now + row, shown + row, Framebuffer::kWidth) == 0) continue;
      int first = 0, last = Framebuffer::kWidth - 1;
      while (now[row + first] == shown[row + first]) ++first;
      while (now[row + last] == shown[row + last]) --last;
      area = area.Union(PixelRect{first, y, last + 1, y + 1});
    }
    return area;
  }

  bool shownOnce_ = false;
  std::uint64_t shownVersion_ = 0;
  std::array<std::uint8_t, 16> shownPalette_{};
  std::optional<CursorOverlay> shownCursor_;
  std::vector<std::uint8_t> shownPage_;
  std::vector<std::uint8_t> rgba_;
  std::vector<std::uint8_t> indices_;
};

}  // namespace

struct WebPlatform::State {
  State() : random(ClockSeed()) {}

  CanvasPicture picture;
  RandomSource random;
  const Framebuffer* screen = nullptr;
  std::deque<int> keys;
  bool closed = false;

  // The mouse as the program sees it; a press is shown to at least one
  // ReadMouse even when its release came before the program looked.
  MouseState mouse{Framebuffer::kWidth / 2, Framebuffer::kHeight / 2, 0};
  std::uint8_t unseenPress = 0;
  std::uint8_t deferredRelease = 0;
  bool mouseChanged = false;
  int minX = 0, maxX = Framebuffer::kWidth - 1, minY = 0, maxY = Framebuffer::kHeight - 1;
  int pointerX = Framebuffer::kWidth / 2, pointerY = Framebuffer::kHeight / 2;  // unclamped

  CursorShape cursor;
  bool cursorVisible = false;
  double lastYield = 0;

  std::optional<CursorOverlay> Cursor() const {
    if (!cursorVisible) return std::nullopt;
    return CursorOverlay{cursor, mouse.x, mouse.y};
  }

  void PlaceMouse() {
    const int x = std::clamp(pointerX, minX, maxX);
    const int y = std::clamp(pointerY, minY, maxY);
    if (x != mouse.x || y != mouse.y) {
      mouse.x = x;
      mouse.y = y;
      mouseChanged = true;
    }
  }

  void PointerAt(double clientX, double clientY) {
    double box[4] = {0, 0, 1, 1};
    quorix_canvas_box(box);
    const CanvasBox canvas{box[0], box[1], box[2], box[3]};
    pointerX = CanvasScreenX(canvas, clientX);
    pointerY = CanvasScreenY(canvas, clientY);
    PlaceMouse();
  }

  void Press(std::uint8_t bit) {
    if (bit == 0) return;
    mouse.buttons |= bit;
    unseenPress |= bit;
    deferredRelease &= static_cast<std::uint8_t>(~bit);
    mouseChanged = true;
  }

  void Release(std::uint8_t bit) {
    if ((mouse.buttons & bit) == 0) return;
    if (unseenPress & bit) {
      deferredRelease |= bit;
    } else {
      mouse.buttons &= static_cast<std::uint8_t>(~bit);
    }
    mouseChanged = true;
  }

  bool InputWaiting() const { return closed || !keys.empty() || mouseChanged; }

  void PresentIfChanged() {
    if (picture.Outdated(screen, Cursor())) picture.Show(screen, Cursor());
  }

  // Shows the picture and lets the browser run for at most `ms`.
  void Sleep(double ms, bool wakeOnInput) {
    PresentIfChanged();
    quorix_sleep(std::clamp(ms, 0.0, kLongestSleepMs), wakeOnInput ? 1 : 0);
    lastYield = emscripten_get_now();
  }

  // A poll that does not wait: the browser still gets its turn now and then.
  void Poll() {
    if (emscripten_get_now() - lastYield >= kPollYieldIntervalMs) Sleep(0, false);
  }

  template <typename Stop>
  void BlockUntil(double deadline, bool wakeOnInput, Stop stop) {
    while (!stop()) {
      const double now = emscripten_get_now();
      if (now >= deadline) {
        // Even a wait that has passed lets the browser show the picture.
        if (emscripten_get_now() - lastYield >= kPollYieldIntervalMs) Sleep(0, false);
        return;
      }
      Sleep(deadline - now, wakeOnInput);
    }
  }
};

namespace {

// Each callback is handed the platform's state as its user data.
WebPlatform::State& StateOf(void* userData) { return *static_cast<WebPlatform::State*>(userData); }

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  WebKeyEvent key;
  key.key = event->key;
  key.code = event->code;
  key.ctrl = event->ctrlKey;
  key.shift = event->shiftKey;
  key.alt = event->altKey;
  key.meta = event->metaKey;
  const WebKeyAction action = TranslateWebKey(key);
  if (action.toggleFullScreen) {
    if (!event->repeat) quorix_toggle_full_screen();
    return EM_TRUE;
  }
  for (int code : action.codes) state.keys.push_back(code);
  if (!action.codes.empty()) quorix_wake();
  return action.leaveToBrowser ? EM_FALSE : (action.codes.empty() ? EM_FALSE : EM_TRUE);
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  if (state.mouseChanged) quorix_wake();
  return EM_FALSE;
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  state.Press(ButtonBit(event->button));
  quorix_wake();
  return EM_TRUE;  // no text selection, no focus change
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  state.Release(ButtonBit(event->button));
  quorix_wake();
  return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  // A release outside the page may never reach us; no button may stick.
  state.Release(kLeft);
  state.Release(kRight);
  quorix_wake();
  return EM_FALSE;
}

}  // namespace

WebPlatform::WebPlatform() : state_(std::make_unique<State>()) {
  const char* canvas = "#screen";
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state_.get(), EM_TRUE, OnKeyDown);
  emscripten_set_mousedown_callback(canvas, state_.get(), EM_TRUE, OnMouseDown);
  // Moves and releases anywhere on the page, so that a drag may leave the canvas.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state_.get(), EM_TRUE, OnMouseMove);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state_.get(), EM_TRUE, OnMouseUp);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, state_.get(), EM_TRUE, OnBlur);
  state_->lastYield = emscripten_get_now();
}

WebPlatform::~WebPlatform() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback("#screen", nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  quorix_tone(0);
}

void WebPlatform::RequestClose() {
  state_->closed = true;
  quorix_wake();
}

void WebPlatform::AttachScreen(const Framebuffer* screen) {
  state_->screen = screen;
  state_->Sleep(0, false);  // the first frame, at once
}

bool WebPlatform::KeyPressed() {
  state_->Poll();
  return state_->closed || !state_->keys.empty();
}

int WebPlatform::ReadKey() {
  State& s = *state_;
  while (!s.closed && s.keys.empty()) s.Sleep(kLongestSleepMs, true);
  if (s.closed) return key::kEsc;
  const int code = s.keys.front();
  s.keys.pop_front();
  return code;
}

bool WebPlatform::MousePresent() const { return true; }

int WebPlatform::MouseButtonCount() const { return 2; }

MouseState WebPlatform::ReadMouse() {
  State& s = *state_;
  s.Poll();
  MouseState seen = s.mouse;
  if (s.closed) seen.buttons = 0;
  s.unseenPress = 0;
  if (s.deferredRelease != 0) {
    s.mouse.buttons &= static_cast<std::uint8_t>(~s.deferredRelease);
    s.deferredRelease = 0;
    s.mouseChanged = true;  // the release is news for the next wait
  } else {
    s.mouseChanged = false;
  }
  return seen;
}

void WebPlatform::ShowMouseCursor(bool visible) { state_->cursorVisible = visible; }

void WebPlatform::SetMouseRange(int minX, int maxX, int minY, int maxY) {
  State& s = *state_;
  s.minX = std::clamp(std::min(minX, maxX), 0, Framebuffer::kWidth - 1);
  s.maxX = std::clamp(std::max(minX, maxX), 0, Framebuffer::kWidth - 1);
  s.minY = std::clamp(std::min(minY, maxY), 0, Framebuffer::kHeight - 1);
  s.maxY = std::clamp(std::max(minY, maxY), 0, Framebuffer::kHeight - 1);
  s.PlaceMouse();
}

void WebPlatform::SetMouseCursor(const CursorShape& shape) { state_->cursor = shape; }

void WebPlatform::ToneOn(int hertz) {
  // Above the audible range the old speaker was as good as silent.
  quorix_tone(hertz > 0 && hertz <= 20000 ? hertz : 0);
}

void WebPlatform::ToneOff() { quorix_tone(0); }

void WebPlatform::Wait(int milliseconds) {
  State& s = *state_;
  const double deadline = emscripten_get_now() + std::max(milliseconds, 0);
  s.BlockUntil(deadline, false, [] { return false; });
}

void WebPlatform::WaitForInput(int milliseconds) {
  State& s = *state_;
  const double deadline = emscripten_get_now() + std::max(milliseconds, 0);
  s.BlockUntil(deadline, true, [&s] { return s.InputWaiting(); });
  s.mouseChanged = false;
}

HostDateTime WebPlatform::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  HostDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = std::min(local.tm_sec, 59);
  t.hundredths = static_cast<int>(ms / 10);
  return t;
}

std::uint32_t WebPlatform::Random(std::uint32_t bound) { return state_->random.Below(bound); }

void WebPlatform::Reseed() { state_->random.Seed(ClockSeed()); }

bool WebPlatform::CloseRequested() {
  state_->Poll();
  return state_->closed;
}

}  // namespace quorix::platform
