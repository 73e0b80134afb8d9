/*
 * Sounds two tones, 900 and then 600, each with its own line of garbage, and ends with an error
 * line. The second ToneOn changes the pitch without a pause, and the one ToneOff comes after the
 * last wait.
 */
#include "dos/programs/overwritten_program.h"

#include <string_view>

#include "dos/pc.h"

namespace quorix::dos {
namespace {

// The virus code shown as text: bytes of the PC character set.
constexpr std::string_view kFirstGarbage =
    "\x80\xA5\xA6\xAA\xAB\xD9\x7C\xE9\x7E\x80\x82\xB5\xB6\xE8\xB7\xF3\xF4\x83\xFB\xFC\x85\x86"
    "\x87\xB0\x88\xA7\xA8\xA9\x8A\x8B\x8F\x91\x92\x9C\x9D\x9E\x9F\xDB\xA4\xF7\xF8\xAC\xAD\xB1";
constexpr std::string_view kSecondGarbage =
    "\xB8\xB9\xDF\xE3\x9C\x9D\x9E\x9F\xDB\xA4\xF7\xF8\xAC\xAD\xB1\x98"
    "\x9B\xB2\xE5\xE7\xEA\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF5\xF6\xFD\xFE";
// A hex escape takes in every hex digit after it, so these counts prove that each escape stayed a
// single byte.
static_assert(kFirstGarbage.size() == 44 && kSecondGarbage.size() == 32);

}  // namespace

void OverwrittenProgram(Pc& pc) {
  auto& console = pc.console;
  pc.platform.ToneOn(900);
  console.WriteLine(kFirstGarbage);
  pc.platform.Wait(200);
  pc.platform.ToneOn(600);
  console.WriteLine(kSecondGarbage);
  pc.platform.Wait(400);
  pc.platform.ToneOff();
  console.WriteLine("Runtime error");
}

}  // namespace quorix::dos
