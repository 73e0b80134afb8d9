// A fixture of the include check: gui reaches into a backend of platform.
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
