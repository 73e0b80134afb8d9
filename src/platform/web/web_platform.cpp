// The browser backend (Emscripten, html5.h, ASYNCIFY).
#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/frame_composer.h"
#include "platform/framebuffer.h"
#include "platform/host_clock.h"
#include "platform/laboratory_name.h"
#include "platform/pointer_latch.h"
#include "platform/screenshot.h"
#include "platform/shown_frame.h"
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

// Whether the tone can be heard: not before the page's first key or click,
// nor without Web Audio.
EM_JS(int, quorix_tone, (int hertz), { return Module.quorixPage.speaker.tone(hertz) ? 1 : 0; });

// Whether the mouse press being handled was made by a finger (web_page.js).
EM_JS(int, quorix_touch_press, (), { return Module.quorixPage.touchPress ? 1 : 0; });

EM_JS(void, quorix_toggle_full_screen, (), { Module.quorixPage.toggleFullScreen(); });

// The page's title, and the line under the canvas for what follows the name.
EM_JS(void, quorix_title, (const char* title, const char* note), {
  Module.quorixPage.title(UTF8ToString(title), UTF8ToString(note));
});

// Offers a text as a download named `name`.
EM_JS(void, quorix_download_text, (const char* name, const char* text, int length), {
  Module.quorixFiles.download(UTF8ToString(name), HEAPU8.slice(text, text + length), 'text/plain');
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
      const std::array<Rgb, 16> colours = PaletteColours(*screen);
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

// The page's event callbacks are handed this as their user data.
struct WebPlatform::State {
  explicit State(WebPlatform& platform) : self(platform) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  WebPlatform& self;
  CanvasPicture picture;
  const Framebuffer* screen = nullptr;
  double lastYield = 0;

  // F12: the screen without the mouse cursor, in its exact colours, as a
  // download named as the window would save it.
  void DownloadScreenshot() const {
    if (screen == nullptr) return;
    constexpr std::size_t kPixels = std::size_t{Framebuffer::kWidth} * Framebuffer::kHeight;
    std::vector<std::uint8_t> indices(kPixels);
    ComposeIndices(*screen, nullptr, PixelRect{0, 0, Framebuffer::kWidth, Framebuffer::kHeight},
                   indices.data());
    const std::array<Rgb, 16> colours = PaletteColours(*screen);
    std::vector<std::uint8_t> rgba(kPixels * 4);
    for (std::size_t i = 0; i < kPixels; ++i) {
      const Rgb c = colours[indices[i]];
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
    self.Pointer().MoveTo(CanvasScreenX(canvas, clientX), CanvasScreenY(canvas, clientY));
  }

  void PresentIfChanged() {
    if (picture.Outdated(screen, self.Cursor())) picture.Show(screen, self.Cursor());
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

  void BlockUntil(double deadline, Until until) {
    while (!self.Reached(until)) {
      const double now = emscripten_get_now();
      if (now >= deadline) {
        // Even a wait that has passed lets the browser show the picture.
        Poll();
        return;
      }
      Sleep(deadline - now, until != Until::Closed);
    }
  }

  static State& Of(void* userData) { return *static_cast<State*>(userData); }

  static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
    State& state = Of(userData);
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
    for (int code : action.codes) state.self.AddKey(code);
    if (!action.codes.empty()) quorix_wake();
    return action.leaveToBrowser ? EM_FALSE : (action.codes.empty() ? EM_FALSE : EM_TRUE);
  }

  static EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void* userData) {
    State& state = Of(userData);
    state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    if (state.self.Pointer().Changed()) quorix_wake();
    return EM_FALSE;
  }

  static EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void* userData) {
    State& state = Of(userData);
    state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    state.self.Pointer().Press(ButtonBit(event->button), quorix_touch_press() != 0);
    quorix_wake();
    return EM_TRUE;  // no text selection, no focus change
  }

  static EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void* userData) {
    State& state = Of(userData);
    state.PointerAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    state.self.Pointer().Release(ButtonBit(event->button));
    quorix_wake();
    return EM_FALSE;
  }

  // Over the canvas the wheel is the laboratory's (the console's scroll-back),
  // not the page's: one notch per event, whatever the browser's step.
  static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* userData) {
    State& state = Of(userData);
    state.PointerAt(static_cast<double>(event->mouse.clientX), static_cast<double>(event->mouse.clientY));
    if (event->deltaY != 0) state.self.Pointer().Turn(event->deltaY < 0 ? 1 : -1);
    quorix_wake();
    return EM_TRUE;
  }

  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
    // A release outside the page may never reach us; no button may stick.
    Of(userData).self.Pointer().ReleaseAll();
    quorix_wake();
    return EM_FALSE;
  }
};

WebPlatform::WebPlatform() : state_(std::make_unique<State>(*this)) {
  const char* canvas = "#screen";
  State* state = state_.get();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state, EM_TRUE, State::OnKeyDown);
  emscripten_set_mousedown_callback(canvas, state, EM_TRUE, State::OnMouseDown);
  emscripten_set_wheel_callback(canvas, state, EM_TRUE, State::OnWheel);
  // Moves and releases anywhere on the page, so that a drag may leave the canvas.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state, EM_TRUE, State::OnMouseMove);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, state, EM_TRUE, State::OnMouseUp);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, state, EM_TRUE, State::OnBlur);
  state->lastYield = emscripten_get_now();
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
  Close();
  quorix_wake();
}

void WebPlatform::ShowPointerAt(int x, int y) { Pointer().MoveTo(x, y); }

void WebPlatform::AttachScreen(const Framebuffer* screen) {
  state_->screen = screen;
  state_->Sleep(0, false);  // the first frame, at once
}

void WebPlatform::Poll() { state_->Poll(); }

void WebPlatform::Block(int milliseconds, Until until) {
  const double deadline = milliseconds == kNoDeadline ? HUGE_VAL : emscripten_get_now() + milliseconds;
  state_->BlockUntil(deadline, until);
}

bool WebPlatform::Sound(int hertz) { return quorix_tone(hertz) != 0; }

void WebPlatform::ShowTitle(const WindowTitle& title) {
  quorix_title(title.Text().c_str(), title.Note().c_str());
}

void WebPlatform::Describe(std::string_view text) {
  quorix_describe(text.data(), static_cast<int>(text.size()));
}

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

std::unique_ptr<DataFiles> WebPlatform::OpenDataFiles() { return std::make_unique<DirectoryDataFiles>(); }

SavedDocument WebPlatform::SaveDocument(std::string_view name, std::string_view text) {
  quorix_download_text(std::string(name).c_str(), text.data(), static_cast<int>(text.size()));
  return SavedDocument{true, "your downloads"};
}

}  // namespace quorix::platform
