#pragma once

#include <ostream>
#include <string_view>

#include "platform/text_output.h"

namespace quorix::script {

// The program's text output onto a stream the runner was given.
class StreamTextOutput final : public platform::TextOutput {
 public:
  explicit StreamTextOutput(std::ostream& out) : out_(out) {}
  void Write(std::string_view text) override { out_ << text << std::flush; }

 private:
  std::ostream& out_;
};

}  // namespace quorix::script
