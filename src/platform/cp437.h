#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorix::platform {

// The PC character set: what each byte shows, for turning texts into UTF-8
// (transcripts, the window's typed text) and back.
char32_t Cp437ToUnicode(std::uint8_t code);
std::string Cp437ToUtf8(std::string_view text);
// Characters without a code page 437 byte are dropped.
std::string Utf8ToCp437(std::string_view text);

}  // namespace quorix::platform
