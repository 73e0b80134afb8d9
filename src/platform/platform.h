#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::platform {

class DataFiles;
class Framebuffer;

// Key codes as the old keyboard service gave them: an ordinary key is its
// character code (Enter 13, Backspace 8, Esc 27, 32..255 code page 437); an
// extended key is reported as 0, and the next ReadKey returns its scan code.
namespace key {
inline constexpr int kEnter = 13;
inline constexpr int kBackspace = 8;
inline constexpr int kEsc = 27;
inline constexpr int kExtended = 0;
inline constexpr int kScanUp = 72;
inline constexpr int kScanDown = 80;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanF1 = 59;
inline constexpr int kScanF3 = 61;
// Shift+PgUp and Shift+PgDn had no codes of their own on the old keyboard;
// these, which it never gave, turn the console's view back and forward.
inline constexpr int kScanViewBack = 0xF0;
inline constexpr int kScanViewForward = 0xF1;
// The desktop's keys. Alt with a digit as the old keyboard gave it (Alt+1
// 120 .. Alt+9 128, Alt+0 129), Alt with a letter too; Ctrl and Shift+Alt
// with a digit, which it never gave, have codes of their own.
inline constexpr int kScanAlt1 = 120;  // .. Alt+9 128
inline constexpr int kScanAlt0 = 129;
inline constexpr int kScanCtrl1 = 0xE1;      // .. Ctrl+9 0xE9, Ctrl+0 0xEA
inline constexpr int kScanShiftAlt1 = 0xD1;  // .. Shift+Alt+9 0xD9, Shift+Alt+0 0xDA
inline constexpr int kScanAltC = 46;
inline constexpr int kScanAltD = 32;
inline constexpr int kScanAltM = 50;
inline constexpr int kScanAltV = 47;
// The cursor block with and without Ctrl.
inline constexpr int kScanPgUp = 73;
inline constexpr int kScanPgDn = 81;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanCtrlPgUp = 132;
inline constexpr int kScanCtrlPgDn = 118;
inline constexpr int kScanCtrlEnd = 117;
}  // namespace key

// WaitForInput without a deadline. The headless backend, whose clock stands
// still while nothing is scripted, moves it as a 20 ms wait would.
inline constexpr int kNoDeadline = -1;

struct MouseState {
  int x = 0;
  int y = 0;
  std::uint8_t buttons = 0;  // bit 0 left, bit 1 right
  // Wheel notches since the last look: + away from the user (back through a
  // text), - towards the user. Only one look sees each notch.
  int wheel = 0;
  // The pointer is a finger on a touch screen: the last press came by touch.
  bool touch = false;
};

// A graphics cursor: row 0 first, bit 15 the leftmost pixel. A screen pixel is
// ANDed with the screen mask, then XORed with the cursor mask.
struct CursorShape {
  std::array<std::uint16_t, 16> screenMask{};
  std::array<std::uint16_t, 16> cursorMask{};
  int hotX = 0;
  int hotY = 0;
  bool operator==(const CursorShape&) const = default;
};

// What became of a document the user asked to keep: where it went, or why
// it did not.
struct SavedDocument {
  bool saved = false;
  std::string place;  // the folder as the user knows it ("Documents"), "your downloads"; or why not
};

struct HostDateTime {
  int year = 1992, month = 1, day = 1;
  int weekday = 0;  // 0 = Sunday .. 6 = Saturday
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// A laboratory as a file holds it: its name (NAME, without ".qlab") and its text.
struct LaboratoryFile {
  std::string name;
  std::string text;
};

// What became of reading a laboratory: the file, or none with the reason
// (an empty reason: the user cancelled a chooser).
struct LaboratoryRead {
  std::optional<LaboratoryFile> file;
  std::string error;
};

// Everything of the outside world the program uses. No backend type crosses
// this interface. Every call that polls or waits also lets the backend pump
// its events and present the attached screen when it changed.
//
// Closing: when the user closes the window (or a script is used up), the
// backend raises CloseRequested; from then on every key read gives Esc and no
// mouse button is down, so that every dialogue ends and the shell can quit.
class Platform {
 public:
  virtual ~Platform() = default;

  // The screen the backend presents; attached once by the program.
  virtual void AttachScreen(const Framebuffer* screen) = 0;

  virtual bool KeyPressed() = 0;
  virtual int ReadKey() = 0;  // waits (without spinning) until a key arrives
  // The key ReadKey would give next, when one is waiting, left where it is:
  // for a look that must not take a key meant for someone else. It never
  // waits and takes no time of a virtual clock.
  virtual std::optional<int> PeekKey() = 0;

  virtual MouseState ReadMouse() = 0;
  virtual void ShowMouseCursor(bool visible) = 0;
  virtual void SetMouseRange(int minX, int maxX, int minY, int maxY) = 0;
  virtual void SetMouseCursor(const CursorShape& shape) = 0;
  // What the user can do now, said after the program's name in the window's
  // title (in the page, on the line under the canvas); empty for nothing.
  virtual void SetTitleHint(std::string_view hint) = 0;
  // What the screen now says, in words (UTF-8), for whoever cannot see it: a
  // console line, a box with how it closes, a highlighted menu item, a
  // change on the desktop. The page puts it into its live region, the window
  // prints it when asked to (--describe).
  virtual void Describe(std::string_view text) = 0;

  virtual void ToneOn(int hertz) = 0;
  virtual void ToneOff() = 0;

  virtual void Wait(int milliseconds) = 0;
  // Blocks until a key or a mouse change arrives or the time has passed; the
  // one way a polling dialogue waits without spinning. kNoDeadline waits for
  // input alone: a dialogue where nothing moves by itself.
  virtual void WaitForInput(int milliseconds) = 0;
  virtual HostDateTime Now() = 0;

  // A uniform integer in [0, bound) (0 when bound is 0), and reseeding from the clock.
  virtual std::uint32_t Random(std::uint32_t bound) = 0;
  virtual void Reseed() = 0;

  virtual bool CloseRequested() = 0;

  // The program's data files (the virus list, the help and information
  // texts, the picture), where this backend keeps them: the window finds
  // them in the data search order, the page in its own memory.
  virtual std::unique_ptr<DataFiles> OpenDataFiles() = 0;

  // --- Laboratories: the only files the program writes besides screenshots
  // and a lesson's result (SaveDocument, below).
  // Where they are kept is the backend's: the window's documents folder, the
  // page's downloads and file chooser, memory or a test's folder headless.
  // Names are checked first (LaboratoryNameProblem, laboratory_name.h).
  //
  // Keeps the text as NAME.qlab; empty on success, else why it was not kept.
  virtual std::string SaveLaboratory(std::string_view name, std::string_view text) = 0;
  // The names a list offers to open, in name order.
  virtual std::vector<std::string> SavedLaboratories() = 0;
  // One of those by name; with ChoosesLaboratory, the name is not used and
  // the user picks a file in the platform's own chooser.
  virtual LaboratoryRead ReadLaboratory(std::string_view name) = 0;
  // The platform shows its own chooser for Open (the page's file dialogue)
  // instead of a list of SavedLaboratories.
  virtual bool ChoosesLaboratory() const { return false; }
  // A laboratory that came from outside while the program ran (a file
  // dropped on the page) and waits to be opened; each is handed out once.
  // Its arrival ends the wait for input it comes in; the line editor then
  // ends and the shell opens it.
  virtual std::optional<LaboratoryFile> TakeOfferedLaboratory() { return std::nullopt; }
  virtual bool LaboratoryOffered() const { return false; }

  // Keeps a text the user asked for (a lesson's result) as the file `name`:
  // in the documents folder in the window, as a download in the page. The
  // one way the program writes a document; nothing is written unasked.
  virtual SavedDocument SaveDocument(std::string_view name, std::string_view text) = 0;
};

}  // namespace quorix::platform
