#pragma once

#include <ostream>
#include <streambuf>

namespace quorix::script {

// A stream that passes what it is given to another stream once it is open
// and throws it away before: with --from-prompt, the boot prints into it
// while it is still shut. It holds nothing back, so the order of console
// rows and tones written through it stays as they happen.
class OutputGate : public std::streambuf {
 public:
  OutputGate(std::ostream& target, bool open) : target_(target), open_(open), stream_(this) {}
  OutputGate(const OutputGate&) = delete;
  OutputGate& operator=(const OutputGate&) = delete;

  std::ostream& stream() { return stream_; }
  void Open() { open_ = true; }
  bool IsOpen() const { return open_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  std::ostream& target_;
  bool open_;
  std::ostream stream_;
};

}  // namespace quorix::script
