#pragma once

namespace quorix::dos {
struct Pc;
}

namespace quorix::dos {

// What a program overwritten by a virus does when started instead of its own
// behaviour: two lines of garbage with a screech, then it crashes.
void OverwrittenProgram(Pc& pc);

}  // namespace quorix::dos
