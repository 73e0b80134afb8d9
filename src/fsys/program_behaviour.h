#pragma once

#include <cstdint>

namespace quorix::fsys {

// What running a program file simulates. The file only names it; the DOS
// runs it (with the parsed command line and whether the file is modified).
enum class ProgramBehaviour : std::uint8_t {
  NotAProgram,   // a data or system file: running it does nothing
  NotSimulated,  // a program whose run is not simulated
  // The DOS utilities.
  Attrib,
  Sys,
  Format,
  // The applications.
  Counter,
  Song,
  Uhr,
  Rechner,
  Spiel,
  Selfchk,
  // The anti-virus tools.
  Rovevuz,
  Zoradode,
  Rodizada,
  Zirerazu,
  Vivirir,
  Ruvovara,
};

}  // namespace quorix::fsys
