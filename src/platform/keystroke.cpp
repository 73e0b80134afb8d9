/*
 * Reads a second code only after the extended marker, so an ordinary key costs one ReadKey.
 */
#include "platform/keystroke.h"

#include "platform/platform.h"

namespace quorix::platform {

Keystroke ReadKeystroke(Platform& platform) {
  const int code = platform.ReadKey();
  if (code != key::kExtended) return Keystroke{code, false};
  return Keystroke{platform.ReadKey(), true};
}

}  // namespace quorix::platform
