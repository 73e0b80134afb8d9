#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/script/task_condition.h"

namespace quorix::script {

// What one script line asks for. Typed text is in code page 437 already.
struct TypeText {
  std::string cp437;
  bool enter = false;
  bool operator==(const TypeText&) const = default;
};

// One key, pressed `count` times: its codes as the keyboard gives them (an
// extended key is 0 and then the scan code).
struct PressKey {
  std::vector<int> codes;
  int count = 1;
  bool operator==(const PressKey&) const = default;
};

struct MouseAction {
  enum class Kind { Click, Press, Move, Release, Drag };
  Kind kind = Kind::Click;
  int x = 0, y = 0;
  int toX = 0, toY = 0;     // the end of a drag
  std::uint8_t button = 1;  // 1 left, 2 right
  bool operator==(const MouseAction&) const = default;
};

struct WaitTime {
  int milliseconds = 0;
  bool operator==(const WaitTime&) const = default;
};

struct ShowScreen {
  bool operator==(const ShowScreen&) const = default;
};

// The page the Help or the Info window shows.
struct ShowWindowPage {
  enum class Window { Info, Help };
  Window window = Window::Info;
  bool operator==(const ShowWindowPage&) const = default;
};

struct SaveScreenshot {
  std::string file;
  bool operator==(const SaveScreenshot&) const = default;
};

struct ClockText {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const ClockText&) const = default;
};

struct SetClock {
  ClockText time;
  bool operator==(const SetClock&) const = default;
};

// The named steps: what a user does, said by the names the screen shows.
// They are worked out into keys and mouse steps only when the program waits
// for the user, from what it shows then; a step that cannot be carried out
// there stops the run.

// A menu item chosen by its title and text as the menu bar shows them.
struct ChooseMenu {
  std::string title;
  std::string item;
  bool operator==(const ChooseMenu&) const = default;
};

// The line of the selection list now shown whose text is this.
struct PickLine {
  std::string text;
  bool operator==(const PickLine&) const = default;
};

// A floppy handled with the mouse: into drive A:, out of it, its write
// protection toggled, or the virus picture dropped on it.
struct HandleFloppy {
  enum class Kind { Insert, Eject, Protect, Plant };
  Kind kind = Kind::Insert;
  int floppy = 0;  // 1 to 5; none (0) for Eject
  bool operator==(const HandleFloppy&) const = default;
};

// A right click on a place of the desktop, which shows its help.
struct RightClick {
  enum class Place { Virus, Floppy, Computer, Desktop };
  Place place = Place::Desktop;
  int floppy = 0;  // for Place::Floppy
  bool operator==(const RightClick&) const = default;
};

// A caption that explains what happens; "|" breaks its lines.
struct Say {
  std::string text;
  bool operator==(const Say&) const = default;
};

// A question with its choices; `right` is the index of the marked one.
struct Ask {
  std::string question;
  std::vector<std::string> choices;
  std::size_t right = 0;
  bool operator==(const Ask&) const = default;
};

// The title of a lesson, for the window's title bar and the list of lessons.
struct Title {
  std::string text;
  bool operator==(const Title&) const = default;
};

// A pause of a lesson played at a human pace; a scripted run passes over it.
struct Pause {
  int milliseconds = 0;
  bool operator==(const Pause&) const = default;
};

// The lesson's own random numbers, wherever it plays: it was written for
// what they draw.
struct Seed {
  std::uint64_t value = 0;
  bool operator==(const Seed&) const = default;
};

// Why the answer of the question before it is right, shown after the answer.
struct Why {
  std::string text;
  bool operator==(const Why&) const = default;
};

// The message or trace box that waits closed; with `all`, each box that
// shows until the program waits for something else.
struct CloseBox {
  bool all = false;
  bool operator==(const CloseBox&) const = default;
};

// The Info or the Help window turned to page `page` with its buttons.
struct TurnToPage {
  ShowWindowPage::Window window = ShowWindowPage::Window::Info;
  int page = 1;
  bool operator==(const TurnToPage&) const = default;
};

// A prepared laboratory opened in place of the running one, as a file
// dropped on the page is: `file` as the script writes it (relative to the
// script), and its text, read with the script (LoadLaboratories).
struct OpenLaboratory {
  std::string file;
  std::string text;
  bool operator==(const OpenLaboratory&) const = default;
};

// Something the learner does in the laboratory: the caption shows the text
// and its checks, and the lesson goes on once every check holds. The steps
// between @task and @done are its worked solution: a scripted run walks
// them and then requires every check; a lesson in a window leaves the task
// to the learner and plays them only when asked (F8).
struct Task {
  std::string text;
  std::vector<Condition> checks;
  std::vector<std::string> hints;  // shown one at a time when the learner asks (F9)
  bool operator==(const Task&) const = default;
};

// A @check and a @hint as their lines read; the parser gathers both into
// the task above them, so that no walk meets them.
struct Check {
  Condition condition;
  bool operator==(const Check&) const = default;
};
struct Hint {
  std::string text;
  bool operator==(const Hint&) const = default;
};

// The end of a task's worked solution, where its checks are read.
struct Done {
  bool operator==(const Done&) const = default;
};

using Action =
    std::variant<TypeText, PressKey, MouseAction, WaitTime, ShowScreen, ShowWindowPage, SaveScreenshot,
                 SetClock, ChooseMenu, PickLine, HandleFloppy, RightClick, Say, Ask, Pause, Title, Seed, Why,
                 CloseBox, TurnToPage, OpenLaboratory, Task, Check, Hint, Done>;

struct ScriptStep {
  int line = 0;  // 1-based, for messages
  Action action;
};

}  // namespace quorix::script
