#pragma once

#include <string>
#include <string_view>

namespace quorix::platform {

// Where the program writes plain text beside its graphics screen: the
// start-up failures, the run-time error report, a broken information file.
// Plain strings, no streams, so that the browser build links no stream or
// locale code.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void Write(std::string_view text) = 0;
};

// Standard error, written at once.
TextOutput& StandardError();

// Keeps everything written to it, for a caller that shows it later or checks it.
class TextCollector final : public TextOutput {
 public:
  void Write(std::string_view text) override { text_ += text; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace quorix::platform
