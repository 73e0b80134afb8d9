#pragma once

#include <string>

namespace quorix {

// Upper case as the simulated DOS knows it: only a to z change, so that the
// other bytes of a typed line (code page 437 letters among them) stay as typed.
inline std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace quorix
