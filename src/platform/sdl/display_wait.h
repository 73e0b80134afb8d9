#pragma once

struct SDL_Window;
struct _XDisplay;

namespace quorix::platform {

// Blocks until the window system has something for the window, or until a
// timeout; SDL_PumpEvents then takes what came. On X11 it waits on the
// display's connection itself: SDL's own wait, each time an event wakes it,
// sends the window a message to wake itself and so wakes and reads the
// socket again for it, about twice over for every typed key. Under another
// window system SDL's wait is used.
class DisplayWait {
 public:
  explicit DisplayWait(SDL_Window* window);

  void Wait(int milliseconds);

 private:
  _XDisplay* display_ = nullptr;  // null: SDL's own wait
  int connection_ = -1;
};

}  // namespace quorix::platform
