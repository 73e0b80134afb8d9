// Asks an X window to close the way a window manager does when the user
// clicks its close button: a WM_DELETE_WINDOW message. (Destroying the window
// instead, as `xdotool windowclose` does, kills the client with an X error.)
// Built by xvfb_console_test.sh; usage: send_window_close WINDOW-ID
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {
// A window that is gone by the time the message arrives must not end this
// helper through Xlib's default handler: the caller looks the window up again.
bool windowMissing = false;
int NoteError(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) windowMissing = true;
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: send_window_close WINDOW-ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "send_window_close: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(NoteError);
  const Window window = std::strtoul(argv[1], nullptr, 0);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  if (windowMissing) {
    std::fprintf(stderr, "send_window_close: no window %s\n", argv[1]);
    return 3;
  }
  return 0;
}
