#include "platform/sdl/display_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(QUORIX_WAIT_ON_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <poll.h>
#define QUORIX_HAS_X11_WAIT 1
#endif

namespace quorix::platform {

DisplayWait::DisplayWait(SDL_Window* window) {
#ifdef QUORIX_HAS_X11_WAIT
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    connection_ = ConnectionNumber(display_);
  }
#else
  (void)window;
#endif
}

void DisplayWait::Wait(int milliseconds) {
#ifdef QUORIX_HAS_X11_WAIT
  if (display_ != nullptr) {
    // Events SDL queued itself (a quit on a signal, one from another thread).
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return;
    // Sends what is still buffered, and finds the events read while a reply
    // was awaited (a presented frame's): those are off the socket already.
    if (XPending(display_) > 0) return;
    pollfd connection{connection_, POLLIN, 0};
    // Interrupted by a signal, it returns early too; the pump turns that into a quit.
    poll(&connection, 1, milliseconds);
    return;
  }
#endif
  // Leaves the event in the queue.
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace quorix::platform
