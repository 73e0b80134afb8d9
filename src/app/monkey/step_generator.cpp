/*
 * Produces the monkey's input, one script line per call of Next, drawn from a single seeded random
 * stream. A line is either a lone random step or the front of a queued plan, a short sequence that
 * leads somewhere. The queue holds functions rather than text, so a step can look up positions
 * when its turn comes instead of when the plan was made. Draws share one stream, so adding,
 * removing or reordering one changes what a seed gives from there on.
 */
#include "app/monkey/step_generator.h"

#include <array>
#include <utility>

#include "platform/framebuffer.h"

namespace quorix::monkey {
namespace {

constexpr std::array<std::string_view, 6> kPrograms{"SONG", "RECHNER", "SPIEL", "UHR", "COUNTER", "SELFCHK"};
constexpr std::array<std::string_view, 6> kTools{"ROVEVUZ",  "ZORADODE", "RODIZADA",
                                                 "ZIRERAZU", "VIVIRIR",  "RUVOVARA"};
constexpr std::array<std::string_view, 3> kLaboratoryNames{"class", "before the boot", "lab 3"};
constexpr std::array<std::string_view, 8> kToolOptions{"/A", "/C", "/D", "/R", "/S", "/V", "/?", "/ALL"};
constexpr std::array<std::string_view, 14> kCommands{"DIR", "CD",  "MD",   "RD",   "COPY", "DEL",    "REN",
                                                     "VER", "CLS", "PATH", "DATE", "TIME", "ATTRIB", "TYPE"};
constexpr std::array<std::string_view, 32> kArguments{
    "A:",        "C:",    "\\",       "..",      "DOS",       "USER",      "ANTIVIR",
    "TEMP",      "X",     "NEU",      "*.*",     "*.COM",     "*.EXE",     "A:*.*",
    "C:\\DOS",   "A:\\X", "SONG.COM", "UHR.EXE", "C1000.COM", "E1000.EXE", "A:SONG.COM",
    "/S",        "/W",    "/P",       "+R",      "-R",        "A:\\",      "C:\\USER\\*.*",
    "C5000.COM", "Y.COM", "C:\\TEMP", "A:*.COM"};
// Enter stands twice, so it comes up in 2 of 10 picks.
constexpr std::array<std::string_view, 10> kNamedKeys{"Enter", "Esc",   "Backspace", "Up", "Down",
                                                      "Left",  "Right", "F1",        "F3", "Enter"};
// The 36 letters and digits come first because Below(36) picks from those alone; new characters
// belong at the end. There is no @, which starts the runner's special steps, so a random word
// stays a typed command.
constexpr std::string_view kTypeable = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .:\\*+-/";

int Centre(int a, int b) { return (a + b) / 2; }

// The last column and row of the screen.
constexpr int kRight = platform::Framebuffer::kWidth - 1;
constexpr int kBottom = platform::Framebuffer::kHeight - 1;

}  // namespace

// The state only moves on by a fixed constant; the shifts and multiplications scramble a copy of
// it. The arithmetic is unsigned, so wrapping at 64 bits is well defined.
std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A bound of 1 or less gives 0 without drawing, which leaves the stream where it was and keeps the
// modulo from dividing by zero.
int Rng::Below(int bound) {
  return bound <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(bound));
}
int Rng::Between(int low, int high) { return low + Below(high - low + 1); }
bool Rng::Chance(int percent) { return Below(100) < percent; }

// While UHR runs, a plan already queued waits untouched and goes on afterwards.
std::string StepGenerator::Next(const Places& places) {
  // The clock reads nothing but the keyboard: a mouse step would wait in
  // front of every key for ever, where a real window would just drop it.
  if (places.runningProgram == "UHR") return Key();
  // A new plan starts only once the last is used up, so plans do not interleave. StartPlan queues
  // at least one step in each case, so a queue still empty below means that none was started.
  if (plan_.empty() && rng_.Chance(30)) StartPlan(places);
  if (plan_.empty()) return Single(places);
  // Taken out of the queue before the call, so the maker does not depend on the deque while it
  // runs.
  Maker maker = std::move(plan_.front());
  plan_.pop_front();
  return maker(places);
}

// Fixes the text now and ignores the places later: right for keys and commands, wrong for anything
// that earlier steps of the plan may move.
void StepGenerator::Then(std::string line) {
  plan_.push_back([line = std::move(line)](const Places&) { return line; });
}

// The maker runs when its turn comes, with the places of that moment; random draws inside it
// happen only then.
void StepGenerator::Then(Maker maker) { plan_.push_back(std::move(maker)); }

// Queues 1 to `most` steps without looking at what is asked: Enter in 2 of 6 draws, otherwise Y,
// N, some Downs or a calculation such as 12+7.
void StepGenerator::ThenAnswers(int most) {
  const int count = rng_.Between(1, most);
  for (int i = 0; i < count; ++i) {
    switch (rng_.Below(6)) {
      case 0:
        Then("@key Y");
        break;
      case 1:
        Then("@key N");
        break;
      case 2:
        Then("@key Down " + std::to_string(rng_.Between(1, 5)));
        break;
      case 3:
        Then(std::to_string(rng_.Between(0, 99)) + (rng_.Chance(50) ? "+" : "*") +
             std::to_string(rng_.Between(0, 99)));
        break;
      default:
        Then("@key Enter");
        break;
    }
  }
}

// Steps still in the queue open the window, so its boxes are looked up when each click is due. The
// flag is captured by value because this call has ended by then.
void StepGenerator::ThenWindowClicks(bool help) {
  const int count = rng_.Between(1, 4);
  for (int i = 0; i < count; ++i)
    Then([this, help](const Places& places) { return WindowClick(help ? places.help : places.info); });
}

std::string StepGenerator::ClickAt(int x, int y, std::string_view button) {
  std::string line = "@click " + std::to_string(x) + " " + std::to_string(y);
  if (button != "left") line += " " + std::string(button);
  return line;
}

// Both edges count as inside. An all-zero box, as for a menu the bar lacks, gives a click at 0 0.
std::string StepGenerator::ClickIn(const Places::Box& box, std::string_view button) {
  return ClickAt(rng_.Between(box.x1, box.x2), rng_.Between(box.y1, box.y2), button);
}

std::string StepGenerator::Drag(int x1, int y1, int x2, int y2) {
  return "@drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2);
}

std::string StepGenerator::RandomClick() {
  return ClickAt(rng_.Between(0, kRight), rng_.Between(0, kBottom), rng_.Chance(15) ? "right" : "left");
}

// Of 8 draws 4 page down, 2 go up, 1 hits the track and 1 the close box, so the text is mostly
// paged forward. The plan may have failed to open the window; then the click goes anywhere.
std::string StepGenerator::WindowClick(const Places::Window& window) {
  if (!window.visible) return RandomClick();
  switch (rng_.Below(8)) {
    case 0:
      return ClickIn(window.closeBox);
    case 1:
    case 2:
      return ClickIn(window.up);
    case 3:
      return ClickIn(window.track);
    default:
      return ClickIn(window.down);
  }
}

std::string StepGenerator::ListPick(const Places& places) {
  switch (rng_.Below(5)) {
    case 0:
      return ClickIn(places.listLines[static_cast<std::size_t>(rng_.Below(15))]);
    case 1:
      return "@key Down " + std::to_string(rng_.Between(1, 14));
    case 2:
      return "@key Esc";
    default:
      return "@key Enter";
  }
}

// Y and N get an extra share, 30% of the 30% that are characters, or 9 keys in 100. A count may
// follow, as in "@key Down 3".
std::string StepGenerator::Key() {
  std::string line = "@key ";
  if (rng_.Chance(70)) {
    line += rng_.Pick(kNamedKeys);
  } else {
    const char key =
        rng_.Chance(30) ? (rng_.Chance(50) ? 'Y' : 'N') : kTypeable[static_cast<std::size_t>(rng_.Below(36))];
    line += key;
  }
  if (rng_.Chance(15)) line += " " + std::to_string(rng_.Between(2, 6));
  return line;
}

// Six of the twelve draws reach the default: a DOS command with 0 to 2 arguments that need not
// suit it, such as VER *.COM.
std::string StepGenerator::Command() {
  switch (rng_.Below(12)) {
    case 0:
      return std::string(rng_.Pick(kPrograms));
    case 1:
      return std::string(rng_.Pick(kTools)) +
             (rng_.Chance(60) ? " " + std::string(rng_.Pick(kToolOptions)) : "") +
             (rng_.Chance(40) ? " " + std::string(rng_.Pick(kArguments)) : "");
    case 2:
      return rng_.Chance(50) ? "FORMAT A:" : "FORMAT A: /S";
    case 3:
      return "SYS A:";
    case 4:
      return rng_.Chance(50) ? "A:" : "C:";
    case 5: {
      // Random letters now and then: an unknown command, or a typo.
      std::string word;
      const int length = rng_.Between(1, 9);
      for (int i = 0; i < length; ++i)
        word += kTypeable[static_cast<std::size_t>(rng_.Below(static_cast<int>(kTypeable.size())))];
      return word;
    }
    default: {
      std::string line(rng_.Pick(kCommands));
      const int arguments = rng_.Below(3);
      for (int i = 0; i < arguments; ++i) line += " " + std::string(rng_.Pick(kArguments));
      return line;
    }
  }
}

// The limits rise, so a branch's share is its limit less the one before: 30 keys in 100, then 55 -
// 30 = 25 commands. Moving one limit also changes the share of the branch after it.
std::string StepGenerator::Single(const Places& places) {
  const int roll = rng_.Below(100);
  if (roll < 30) return Key();
  if (roll < 55) return Command();
  if (roll < 59) {
    std::string text = "@type ";
    const int length = rng_.Between(1, 8);
    for (int i = 0; i < length; ++i) text += kTypeable[static_cast<std::size_t>(rng_.Below(36))];
    return text;
  }
  if (roll < 65) return RandomClick();
  if (roll < 69) return ClickIn(places.titles[static_cast<std::size_t>(rng_.Below(6))]);
  if (roll < 72) {
    // Pick on an empty list would still read element 0, hence the test.
    const auto& items = places.items[static_cast<std::size_t>(rng_.Below(6))];
    return items.empty() ? RandomClick() : ClickIn(rng_.Pick(items));
  }
  if (roll < 75) return ListPick(places);
  if (roll < 78) {
    const gui::Point corner = places.floppyCorners[static_cast<std::size_t>(rng_.Below(5))];
    return ClickAt(corner.x, corner.y);
  }
  if (roll < 83) {
    const gui::Point from = places.floppies[static_cast<std::size_t>(rng_.Below(5))];
    // Into the computer, to a spot in the right part of the screen, or by at most 3 pixels each
    // way, hardly more than a click.
    switch (rng_.Below(3)) {
      case 0:
        return Drag(from.x, from.y, Centre(places.computer.x1, places.computer.x2),
                    Centre(places.computer.y1, places.computer.y2));
      case 1:
        return Drag(from.x, from.y, rng_.Between(360, kRight), rng_.Between(12, kBottom));
      default:
        return Drag(from.x, from.y, from.x + rng_.Between(-3, 3), from.y + rng_.Between(-3, 3));
    }
  }
  if (roll < 86) {
    const gui::Point to = rng_.Chance(80) ? places.floppies[static_cast<std::size_t>(rng_.Below(5))]
                                          : gui::Point{rng_.Between(360, kRight), rng_.Between(12, kBottom)};
    return Drag(places.virusPicture.x, places.virusPicture.y, to.x, to.y);
  }
  if (roll < 87) return ClickIn(places.computer);
  if (roll < 92) return WindowClick(rng_.Chance(50) ? places.help : places.info);
  if (roll < 95) return "@wait " + std::to_string(rng_.Between(10, 3000));
  return rng_.Chance(50) ? "@key Esc" : "@key Enter";
}

// Of 15 draws the paired cases take two each, and the default gets only 14. `places` shows the
// screen before the plan's first step, so a position that earlier steps of the plan may change has
// to be read in a maker instead.
void StepGenerator::StartPlan(const Places& places) {
  switch (rng_.Below(15)) {
    case 0:
    case 1: {
      // A virus from the Virus menu: one of its lists, one line of it.
      Then("@key Esc");
      // The number of Rights picks the menu: two for Virus here, one for State below, none for
      // saving or opening a laboratory.
      Then("@key Right 2");
      // On 0 the Down step is left out, and Enter acts on the line already selected.
      if (const int down = rng_.Below(11); down > 0) Then("@key Down " + std::to_string(down));
      Then("@key Enter");
      if (const int down = rng_.Below(12); down > 0) Then("@key Down " + std::to_string(down));
      Then("@key Enter");
      break;
    }
    case 2:
    case 3: {
      // The picture dropped on a floppy, and a pick from the list of targets.
      const auto number = static_cast<std::size_t>(rng_.Below(5));
      // The floppy was chosen above, but its position and the offset of up to 8 pixels are settled
      // only when the drag is due.
      Then([this, number](const Places& now) {
        const gui::Point to = now.floppies[number];
        return Drag(now.virusPicture.x, now.virusPicture.y, to.x + rng_.Between(-8, 8),
                    to.y + rng_.Between(-8, 8));
      });
      Then([this](const Places& now) { return ListPick(now); });
      if (rng_.Chance(50)) Then([this](const Places& now) { return ListPick(now); });
      break;
    }
    case 4: {
      // A floppy into the drive (or the one in it out first), then work on A:.
      if (places.insertedFloppy != 0) {
        // Can be built at once: it is the plan's first step, which Next returns in this same call,
        // so nothing has moved in between.
        Then(Drag(places.insertedPlace.x, places.insertedPlace.y, rng_.Between(420, 630),
                  rng_.Between(200, 340)));
      }
      const auto number = static_cast<std::size_t>(rng_.Below(5));
      Then([this, number](const Places& now) {
        const gui::Point from = now.floppies[number];
        return Drag(from.x, from.y, Centre(now.computer.x1, now.computer.x2),
                    Centre(now.computer.y1, now.computer.y2));
      });
      Then("A:");
      Then("DIR");
      if (rng_.Chance(60)) Then(std::string(rng_.Pick(kPrograms)));
      ThenAnswers(2);
      break;
    }
    case 5: {
      // A program from the hard disk and what it asks.
      Then("C:");
      Then(rng_.Chance(50) ? "CD \\USER" : "CD \\");
      Then(std::string(rng_.Pick(kPrograms)));
      ThenAnswers(4);
      break;
    }
    case 6: {
      // A tool with options, and its questions.
      Then("C:");
      Then("CD \\ANTIVIR");
      Then(std::string(rng_.Pick(kTools)) +
           (rng_.Chance(70) ? " " + std::string(rng_.Pick(kToolOptions)) : "") +
           (rng_.Chance(50) ? (rng_.Chance(50) ? " A:" : " C:") : ""));
      ThenAnswers(4);
      break;
    }
    case 7: {
      // A boot or switching off and on from the State menu.
      const int item = rng_.Between(1, 4);
      Then("@key Esc");
      Then("@key Right");
      if (item > 1) Then("@key Down " + std::to_string(item - 1));
      Then("@key Enter");
      ThenAnswers(3);
      break;
    }
    case 8:
    case 9: {
      // The Info or the Help window, chosen with the mouse, and paged.
      const bool help = rng_.Chance(50);
      const std::size_t menu = help ? 5 : 4;
      // ReadPlaces takes the item boxes of menus whether open or not, so the item's click can be
      // fixed before the title is clicked.
      Then(ClickIn(places.titles[menu]));
      const auto& items = places.items[menu];
      if (!items.empty()) Then(ClickIn(rng_.Pick(items)));
      ThenWindowClicks(help);
      break;
    }
    case 10: {
      // FORMAT or SYS on the floppy in the drive, answered.
      Then(rng_.Chance(50) ? "FORMAT A:" : (rng_.Chance(50) ? "SYS A:" : "FORMAT A: /S"));
      ThenAnswers(3);
      break;
    }
    case 11: {
      // Copies between the disks, then the copies run.
      Then("COPY C:\\USER\\*.* A:");
      Then("COPY A:*.COM C:\\TEMP");
      Then("C:\\TEMP\\" + std::string(rng_.Pick(kPrograms)));
      ThenAnswers(2);
      break;
    }
    case 12: {
      // The laboratory saved under one of a few names (the box that tells it closed).
      Then("@key Esc");
      Then("@key Down");
      Then("@key Enter");
      // With three names, a fourth save by this plan must reuse one, so a name already taken gets
      // tried too.
      Then(std::string(rng_.Pick(kLaboratoryNames)));
      Then("@key Enter");
      break;
    }
    case 13: {
      // A saved laboratory opened: a line of the list (or the box that none is saved).
      Then("@key Esc");
      Then("@key Down 2");
      Then("@key Enter");
      if (const int down = rng_.Below(3); down > 0) Then("@key Down " + std::to_string(down));
      Then("@key Enter");
      break;
    }
    default: {
      // A menu by keyboard: some arrows, then Enter or Esc.
      Then("@key Esc");
      const int moves = rng_.Between(1, 4);
      // Key can also give Enter, Esc or a letter, so the menu may be gone before the closing step.
      for (int i = 0; i < moves; ++i) Then(Key());
      Then(rng_.Chance(80) ? "@key Enter" : "@key Esc");
      break;
    }
  }
}

}  // namespace quorix::monkey
