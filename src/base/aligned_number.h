#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

namespace quorix {

// A whole number right-aligned to width, as printf pads one: blanks go before
// the sign ("%4d"), zeros after it ("%04d"). A negative width aligns it left
// with blanks ("%*d" given -4). Written here rather than with printf, whose
// formatter is large and mostly unused.
inline std::string AlignedNumber(long long number, int width, char fill = ' ') {
  std::array<char, 24> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  const std::string text(digits.data(), end);
  const long long wanted = width < 0 ? -static_cast<long long>(width) : width;
  if (wanted <= static_cast<long long>(text.size())) return text;
  const auto pad = static_cast<std::size_t>(wanted) - text.size();
  if (width < 0) return text + std::string(pad, ' ');
  if (fill != '0' || number >= 0) return std::string(pad, fill) + text;
  return "-" + std::string(pad, '0') + text.substr(1);
}

}  // namespace quorix
