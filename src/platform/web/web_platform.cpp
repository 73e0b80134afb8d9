// The browser backend (Emscripten, html5.h, ASYNCIFY).
#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame_composer.h"
#include "platform/framebuffer.h"
#include "platform/host_clock.h"
#include "platform/laboratory_name.h"
#include "platform/pointer_latch.h"
#include "platform/random.h"
#include "platform/screenshot.h"
#include "platform/shown_frame.h"
#include "platform/web/web_input.h"
#include "platform/window_title.h"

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

// Whether the mouse press being handled was made by a finger (web_page.js).
EM_JS(int, quorix_touch_press, (), { return Module.quorixPage.touchPress ? 1 : 0; });

EM_JS(void, quorix_toggle_full_screen, (), { Module.quorixPage.toggleFullScreen(); });

// The page's title, and the line under the canvas for what follows the name.
EM_JS(void, quorix_title, (const char* title, const char* note), {
  Module.quorixPage.title(UTF8ToString(title), UTF8ToString(note));
});

// One entry of what the screen says, for the page's live region.
EM_JS(void, quorix_describe, (const char* text, int length), {
  Module.quorixPage.describe(UTF8ToString(text, length));
});

// Offers the RGBA picture (640 x 350) as a PNG download named `name`.
EM_JS(void, quorix_download_png, (const std::uint8_t* rgba, const char* name), {
  Module.quorixPage.downloadPng(rgba, UTF8ToString(name));
});
// Laboratories (web_page.js keeps each file until the program takes it).
EM_JS(void, quorix_download_laboratory, (const char* name, const char* text, int length), {
  Module.quorixPage.downloadLaboratory(UTF8ToString(name), HEAPU8.slice(text, text + length));
});
EM_ASYNC_JS(int, quorix_choose_laboratory, (), { return await Module.quorixPage.chooseLaboratory(); });
EM_JS(int, quorix_laboratory_size, (int kind), { return Module.quorixPage.laboratorySize(kind); });
EM_JS(int, quorix_take_laboratory, (int kind, char* name, int nameSize, char* text), {
  return Module.quorixPage.takeLaboratory(kind, name, nameSize, text);
});
// clang-format on

// A program that polls without waiting still lets the browser run this often,
// so that the page shows its work and input arrives.
constexpr double kPollYieldIntervalMs = 20;
constexpr double kLongestSleepMs = 60'000;

std::uint8_t ButtonBit(unsigned short domButton) {
  if (domButton == 0) return PointerLatch::kLeft;
  if (domButton == 2) return PointerLatch::kRight;
  return 0;
}

// What the canvas shows, composed as in the window (the same indices, the
// same cursor), kept to find the rows that changed.
class CanvasPicture {
 public:
  CanvasPicture() : rgba_(static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight * 4, 0) {
    for (std::size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 255;
  }

  bool Outdated(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) const {
    return shown_.Outdated(screen, cursor);
  }

  void Show(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) {
    const PixelRect region = shown_.Take(screen, cursor, false);
    if (region.Empty()) return;
    if (screen == nullptr) {
      std::fill(rgba_.begin(), rgba_.end(), 0);
      for (std::size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 255;
    } else {
      std::array<Rgb, 16> colours{};
      for (std::size_t i = 0; i < 16; ++i)
        colours[i] = EgaToRgb(static_cast<std::uint8_t>(screen->palette[i] & 0x3F));
      const int width = region.x1 - region.x0;
      indices_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(region.y1 - region.y0));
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
  ShownFrame shown_;
  std::vector<std::uint8_t> rgba_;
  std::vector<std::uint8_t> indices_;
};

}  // namespace

struct WebPlatform::State {
  State() : random(HostClockSeed()) {}

  CanvasPicture picture;
  RandomSource random;
  const Framebuffer* screen = nullptr;
  std::deque<int> keys;
  bool closed = false;
  WindowTitle title;

  // The mouse as the program sees it (a quick click's press is not lost).
  PointerLatch mouse;

  CursorShape cursor;
  bool cursorVisible = false;
  double lastYield = 0;

  std::optional<CursorOverlay> Cursor() const {
    if (!cursorVisible) return std::nullopt;
    return CursorOverlay{cursor, mouse.Now().x, mouse.Now().y};
  }

  // F12: the screen without the mouse cursor, in its exact colours, as a
  // download named as the window would save it.
  void DownloadScreenshot() const {
    if (screen == nullptr) return;
    constexpr std::size_t kPixels = std::size_t{Framebuffer::kWidth} * Framebuffer::kHeight;
    std::vector<std::uint8_t> indices(kPixels);
    ComposeIndices(*screen, nullptr, PixelRect{0, 0, Framebuffer::kWidth, Framebuffer::kHeight},
                   indices.data());
    std::vector<std::uint8_t> rgba(kPixels * 4);
    for (std::size_t i = 0; i < kPixels; ++i) {
      const Rgb c = EgaToRgb(static_cast<std::uint8_t>(screen->palette[indices[i] & 15] & 0x3F));
      rgba[i * 4] = c.r;
      rgba[i * 4 + 1] = c.g;
      rgba[i * 4 + 2] = c.b;
      rgba[i * 4 + 3] = 255;
    }
    quorix_download_png(rgba.data(), ScreenshotName(HostNow()).c_str());
  }

  void PointerAt(double clientX, double clientY) {
    double box[4] = {0, 0, 1, 1};
    quorix_canvas_box(box);
    const CanvasBox canvas{box[0], box[1], box[2], box[3]};
    mouse.MoveTo(CanvasScreenX(canvas, clientX), CanvasScreenY(canvas, clientY));
  }

  bool InputWaiting() const { return closed || !keys.empty() || mouse.Changed(); }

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
  if (action.screenshot) {
    if (!event->repeat) state.DownloadScreenshot();
    return EM_TRUE;
  }
  for (int code : action.codes) state.keys.push_back(code);
  if (!action.codes.empty()) quorix_wake();
  return action.leaveToBrowser ? EM_FALSE : (action.codes.empty() ? EM_FALSE : EM_TRUE);
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  if (state.mouse.Changed()) quorix_wake();
  return EM_FALSE;
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  state.mouse.Press(ButtonBit(event->button), quorix_touch_press() != 0);
  quorix_wake();
  return EM_TRUE;  // no text selection, no focus change
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  state.mouse.Release(ButtonBit(event->button));
  quorix_wake();
  return EM_FALSE;
}

// Over the canvas the wheel is the laboratory's (the console's scroll-back),
// not the page's: one notch per event, whatever the browser's step.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  state.PointerAt(static_cast<double>(event->mouse.clientX), static_cast<double>(event->mouse.clientY));
  if (event->deltaY != 0) state.mouse.Turn(event->deltaY < 0 ? 1 : -1);
  quorix_wake();
  return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
  WebPlatform::State& state = StateOf(userData);
  // A release outside the page may never reach us; no button may stick.
  state.mouse.ReleaseAll();
  quorix_wake();
  return EM_FALSE;
}

}  // namespace

WebPlatform::WebPlatform() : state_(std::make_unique<State>()) {
  const char* canvas = "#screen";
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state_.get(), EM_TRUE, OnKeyDown);
  emscripten_set_mousedown_callback(canvas, state_.get(), EM_TRUE, OnMouseDown);
  emscripten_set_wheel_callback(canvas, state_.get(), EM_TRUE, OnWheel);
  // Moves and releases anywhere on the page, so that a drag may leave the canvas.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state_.get(), EM_TRUE, OnMouseMove);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state_.get(), EM_TRUE, OnMouseUp);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, state_.get(), EM_TRUE, OnBlur);
  state_->lastYield = emscripten_get_now();
}

WebPlatform::~WebPlatform() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback("#screen", nullptr, EM_TRUE, nullptr);
  emscripten_set_wheel_callback("#screen", nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  quorix_tone(0);
}

void WebPlatform::RequestClose() {
  state_->closed = true;
  quorix_wake();
}

void WebPlatform::ShowPointerAt(int x, int y) { state_->mouse.MoveTo(x, y); }

void WebPlatform::SetTitle(std::string_view name) {
  WindowTitle& title = state_->title;
  title.SetName(name);
  quorix_title(title.Text().c_str(), title.Note().c_str());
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

std::optional<int> WebPlatform::PeekKey() {
  State& s = *state_;
  s.Poll();
  if (s.closed || s.keys.empty()) return std::nullopt;
  return s.keys.front();
}

bool WebPlatform::MousePresent() const { return true; }

int WebPlatform::MouseButtonCount() const { return 2; }

MouseState WebPlatform::ReadMouse() {
  State& s = *state_;
  s.Poll();
  return s.mouse.Look(s.closed);
}

void WebPlatform::ShowMouseCursor(bool visible) { state_->cursorVisible = visible; }

void WebPlatform::SetMouseRange(int minX, int maxX, int minY, int maxY) {
  state_->mouse.SetRange(minX, maxX, minY, maxY);
}

void WebPlatform::SetMouseCursor(const CursorShape& shape) { state_->cursor = shape; }

void WebPlatform::SetTitleHint(std::string_view hint) {
  WindowTitle& title = state_->title;
  const std::string before = title.Text();
  title.SetHint(hint);
  if (title.Text() != before) quorix_title(title.Text().c_str(), title.Note().c_str());
}

void WebPlatform::Describe(std::string_view text) {
  quorix_describe(text.data(), static_cast<int>(text.size()));
}

void WebPlatform::ToneOn(int hertz) {
  if (state_->closed) return;  // once closed, nothing sounds any more
  // Above the audible range the old speaker was as good as silent.
  quorix_tone(hertz > 0 && hertz <= 20000 ? hertz : 0);
}

void WebPlatform::ToneOff() { quorix_tone(0); }

void WebPlatform::Wait(int milliseconds) {
  State& s = *state_;
  const double deadline = emscripten_get_now() + std::max(milliseconds, 0);
  // A closed page ends every wait at once, so that the running work unwinds.
  s.BlockUntil(deadline, false, [&s] { return s.closed; });
}

void WebPlatform::WaitForInput(int milliseconds) {
  State& s = *state_;
  const double deadline =
      milliseconds == kNoDeadline ? HUGE_VAL : emscripten_get_now() + std::max(milliseconds, 0);
  s.BlockUntil(deadline, true, [&s] { return s.InputWaiting(); });
  s.mouse.WaitEnded();
}

HostDateTime WebPlatform::Now() { return HostNow(); }

std::uint32_t WebPlatform::Random(std::uint32_t bound) { return state_->random.Below(bound); }

void WebPlatform::Reseed() { state_->random.Seed(HostClockSeed()); }

std::optional<LaboratoryFile> TakePageLaboratory(PageLaboratory kind) {
  const int size = quorix_laboratory_size(static_cast<int>(kind));
  if (size < 0) return std::nullopt;
  LaboratoryFile file;
  file.text.resize(static_cast<std::size_t>(size));
  std::array<char, 256> name{};
  if (quorix_take_laboratory(static_cast<int>(kind), name.data(), static_cast<int>(name.size()),
                             file.text.data()) == 0)
    return std::nullopt;
  file.name = name.data();
  return file;
}

std::string WebPlatform::SaveLaboratory(std::string_view name, std::string_view text) {
  if (const auto problem = LaboratoryNameProblem(name)) return *problem;
  quorix_download_laboratory(std::string(name).c_str(), text.data(), static_cast<int>(text.size()));
  return {};
}

std::vector<std::string> WebPlatform::SavedLaboratories() { return {}; }

LaboratoryRead WebPlatform::ReadLaboratory(std::string_view) {
  state_->PresentIfChanged();
  if (quorix_choose_laboratory() == 0) return LaboratoryRead{};
  auto file = TakePageLaboratory(PageLaboratory::Chosen);
  if (!file) return LaboratoryRead{std::nullopt, "The chosen file could not be read"};
  return LaboratoryRead{std::move(file), {}};
}

std::optional<LaboratoryFile> WebPlatform::TakeOfferedLaboratory() {
  return TakePageLaboratory(PageLaboratory::Dropped);
}

bool WebPlatform::LaboratoryOffered() const {
  return quorix_laboratory_size(static_cast<int>(PageLaboratory::Dropped)) >= 0;
}

bool WebPlatform::CloseRequested() {
  state_->Poll();
  return state_->closed;
}

}  // namespace quorix::platform
