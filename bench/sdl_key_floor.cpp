// The floor under the window's cost of a typed key: the least a program can
// do with a key in a window like the lab's, sleeping between keys. It opens
// the window the way the lab opens its own (the same size, hints, window
// surface and text input) and on each key changes a few pixels and sends
// them to the window once, or with "events" only takes the events, which
// tells the window system's event handling from its presenting. It sleeps
// either where the lab sleeps, on the display's connection, or in
// SDL_WaitEvent. "xlib" is a window without SDL that reads its key events
// and draws nothing: the display's own part of a key.
//
// usage: bench_sdl_key_floor TITLE [display-wait|sdl-wait|xlib] [present|events]
// It runs until it is stopped; bench/window_modal.sh types into it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>
#include <string_view>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
// About one glyph cell of the lab's screen, scaled as the window shows it.
constexpr SDL_Rect kCell{12, 14, 12, 28};

enum class Sleep { OnDisplay, InSdl };
enum class OnKey { Present, TakeEvents };

void Flip(SDL_Surface& surface, const SDL_Rect& cell) {
  if (SDL_MUSTLOCK(&surface)) SDL_LockSurface(&surface);
  for (int y = cell.y; y < cell.y + cell.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = cell.x; x < cell.x + cell.w; ++x) row[x] = ~row[x];
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

void Fill(SDL_Window* window, SDL_Surface& surface) {
  SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 170));
  SDL_UpdateWindowSurface(window);
}

// Sleeps until the display's connection has something, as the lab does;
// what came is then taken with SDL_PumpEvents.
void SleepOnDisplay(Display* display) {
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || XPending(display) > 0) return;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, -1);
}

int RunSdl(const char* title, Sleep sleep, OnKey onKey) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (surface == nullptr || surface->format->BytesPerPixel != 4 ||
      SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "cannot draw in an X11 window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 320, 240);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  Fill(window, *surface);

  int column = 0;
  while (true) {
    SDL_Event event;
    if (sleep == Sleep::InSdl) {
      if (SDL_WaitEvent(&event) == 0) break;
    } else if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
      SleepOnDisplay(info.info.x11.display);
      SDL_PumpEvents();
      continue;
    }
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      // A resized window has a new surface.
      surface = SDL_GetWindowSurface(window);
      if (surface == nullptr) break;
      Fill(window, *surface);
    }
    if (event.type != SDL_KEYDOWN || onKey == OnKey::TakeEvents) continue;
    SDL_Rect cell = kCell;
    cell.x += cell.w * column;
    column = (column + 1) % 60;
    if (cell.x + cell.w > surface->w || cell.y + cell.h > surface->h) continue;
    Flip(*surface, cell);
    SDL_UpdateWindowSurfaceRects(window, &cell, 1);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int RunXlib(const char* title) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, kWidth, kHeight, 0, 0, 0);
  XStoreName(display, window, title);
  XSelectInput(display, window, KeyPressMask | KeyReleaseMask | ExposureMask | FocusChangeMask);
  XMapWindow(display, window);
  while (true) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != KeyPress) continue;
    char text[8];
    KeySym symbol;
    XLookupString(&event.xkey, text, sizeof text, &symbol, nullptr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* title = argc > 1 ? argv[1] : "key floor";
  const std::string_view how = argc > 2 ? argv[2] : "display-wait";
  const std::string_view onKey = argc > 3 ? argv[3] : "present";
  if ((how != "display-wait" && how != "sdl-wait" && how != "xlib") ||
      (onKey != "present" && onKey != "events")) {
    std::fprintf(stderr, "usage: bench_sdl_key_floor TITLE [display-wait|sdl-wait|xlib] [present|events]\n");
    return 2;
  }
  if (how == "xlib") return RunXlib(title);
  return RunSdl(title, how == "sdl-wait" ? Sleep::InSdl : Sleep::OnDisplay,
                onKey == "events" ? OnKey::TakeEvents : OnKey::Present);
}
