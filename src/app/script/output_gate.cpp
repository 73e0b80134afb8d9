/*
 * Passes characters on or drops them, depending on whether the gate is open.
 */
#include "app/script/output_gate.h"

namespace quorix::script {

OutputGate::int_type OutputGate::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (open_) target_.put(traits_type::to_char_type(c));
  return c;
}

std::streamsize OutputGate::xsputn(const char* text, std::streamsize count) {
  if (open_) target_.write(text, count);
  // Dropped text still counts as written; a smaller count would put the stream into a failed
  // state.
  return count;
}

int OutputGate::sync() {
  target_.flush();
  return target_ ? 0 : -1;
}

}  // namespace quorix::script
