/*
 * Turns script text into numbered steps and a list of faults. ParseScript cuts the text into lines
 * and hands them to ParseLine, which makes plain text into typing and looks a directive up in a
 * table of parse functions. Those check words, ranges, characters and box sizes, and return either
 * an action or a message. ScriptOrder then checks what depends on earlier lines, and GatherTasks
 * runs over the finished steps. A fault does not stop the parse, so one pass can report many.
 */
#include "app/script/script_parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>

#include "app/script/caption_text.h"
#include "app/script/clock_text.h"
#include "app/script/task_lines.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace quorix::script {
namespace {

// Enough for any sensible script; keeps a typo from queueing millions of keys.
constexpr int kMaxRepeat = 10000;
// One day, 86400000 ms, which fits a 32-bit int; the product is computed in int, so a limit above
// 24 days would overflow.
constexpr int kMaxWaitMs = 24 * 3600 * 1000;
// A question's choices show as the lines of a selection list.
constexpr std::size_t kChoiceMax = 22;

struct NamedKey {
  std::string_view name;
  std::array<int, 2> codes;  // the second is -1 for an ordinary key
};

using namespace platform::key;
constexpr int kE = kExtended;

// ParseKey searches this table without regard to case, so no two names may differ in case alone:
// the codes of both would be pressed. The numbered rows count up from the scan code of the 1 key,
// which relies on those codes being consecutive; Alt+0 has a constant of its own.
constexpr std::array kNamedKeys = std::to_array<NamedKey>({
    {"Enter", {kEnter, -1}},
    {"Space", {' ', -1}},
    {"Tab", {'\t', -1}},
    {"Esc", {kEsc, -1}},
    {"Backspace", {kBackspace, -1}},
    {"Up", {kE, kScanUp}},
    {"Down", {kE, kScanDown}},
    {"Left", {kE, kScanLeft}},
    {"Right", {kE, kScanRight}},
    {"F1", {kE, kScanF1}},
    {"F3", {kE, kScanF3}},
    {"PgUp", {kE, kScanPgUp}},
    {"PgDn", {kE, kScanPgDn}},
    {"End", {kE, kScanEnd}},
    {"Ctrl+PgUp", {kE, kScanCtrlPgUp}},
    {"Ctrl+PgDn", {kE, kScanCtrlPgDn}},
    {"Ctrl+End", {kE, kScanCtrlEnd}},
    // The desktop's keys.
    {"Alt+1", {kE, kScanAlt1}},
    {"Alt+2", {kE, kScanAlt1 + 1}},
    {"Alt+3", {kE, kScanAlt1 + 2}},
    {"Alt+4", {kE, kScanAlt1 + 3}},
    {"Alt+5", {kE, kScanAlt1 + 4}},
    {"Alt+0", {kE, kScanAlt0}},
    {"Ctrl+1", {kE, kScanCtrl1}},
    {"Ctrl+2", {kE, kScanCtrl1 + 1}},
    {"Ctrl+3", {kE, kScanCtrl1 + 2}},
    {"Ctrl+4", {kE, kScanCtrl1 + 3}},
    {"Ctrl+5", {kE, kScanCtrl1 + 4}},
    {"Shift+Alt+1", {kE, kScanShiftAlt1}},
    {"Shift+Alt+2", {kE, kScanShiftAlt1 + 1}},
    {"Shift+Alt+3", {kE, kScanShiftAlt1 + 2}},
    {"Shift+Alt+4", {kE, kScanShiftAlt1 + 3}},
    {"Shift+Alt+5", {kE, kScanShiftAlt1 + 4}},
    {"Alt+V", {kE, kScanAltV}},
    {"Alt+D", {kE, kScanAltD}},
    {"Alt+C", {kE, kScanAltC}},
    {"Alt+M", {kE, kScanAltM}},
});

// Built from the table, so the message for an unknown key lists a new row without further change.
std::string KeyNames() {
  std::string names;
  for (const NamedKey& named : kNamedKeys) names += std::string(named.name) + ", ";
  return names + "or one character";
}

// Fail and Ok fill one half of a LineResult and leave the other empty. A result with both halves
// empty is valid too: it stands for a line that does nothing.
LineResult Fail(std::string message) { return LineResult{std::nullopt, std::move(message)}; }
LineResult Ok(Action action) { return LineResult{std::move(action), {}}; }

// Only the blank separates words; a tab stays part of one. The results are views into the text, so
// the line has to outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The whole word must be a number: "12x" leaves the end pointer at the x and fails, and so do an
// empty word, a leading "+" and a value too large for int. A minus sign converts and is then
// judged by the range, whose two ends are included.
std::optional<int> Number(std::string_view word, int min, int max) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "€" is the three bytes E2 82
// AC, of which only the first counts, so it is one character.
std::size_t CodePoints(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The text as code page 437, or nothing when a character has no byte there
// or no key: a NUL is how the keyboard begins an extended key, so typed it
// would take the next character for a scan code.
std::optional<std::string> Typeable(std::string_view utf8) {
  // Code page 437 has one byte per character, so a converted length that differs from the
  // character count shows that some character had no byte there.
  std::string cp437 = platform::Utf8ToCp437(utf8);
  if (cp437.size() != CodePoints(utf8)) return std::nullopt;
  if (cp437.find('\0') != std::string::npos) return std::nullopt;
  return cp437;
}

// The first character of the text that has no byte in code page 437 (or
// is a NUL), as written, for a message; empty when every one has.
std::string FirstUnshowable(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Takes a lead byte together with the continuation bytes after it, so that the message quotes
    // a whole character and not a fragment of one.
    std::size_t next = i + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    const std::string_view one = utf8.substr(i, next - i);
    const std::string cp437 = platform::Utf8ToCp437(one);
    if (cp437.size() != 1 || cp437[0] == '\0')
      return one == std::string_view("\0", 1) ? "NUL" : std::string(one);
    i = next;
  }
  return {};
}

// "the screen cannot show \"€\"": what a message says of an unshowable character.
std::string Named(std::string_view utf8) { return "\"" + FirstUnshowable(utf8) + "\""; }

bool SameName(std::string_view a, std::string_view b) {
  // The casts matter: tolower is undefined for a negative char, which is what a byte above 127 may
  // be. Lengths are compared first, so equal never reads past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// "@key Down 3" gives the two codes of Down and a count of 3. A word that is no key name has to be
// a single character, whose case is kept. A blank cannot be given that way, since it separates the
// words, hence the name Space.
LineResult ParseKey(const std::vector<std::string_view>& args) {
  if (args.empty() || args.size() > 2) return Fail("@key needs a key name and an optional count");
  PressKey press;
  for (const NamedKey& named : kNamedKeys) {
    if (SameName(args[0], named.name)) {
      press.codes.push_back(named.codes[0]);
      if (named.codes[1] >= 0) press.codes.push_back(named.codes[1]);
    }
  }
  if (press.codes.empty()) {
    const std::optional<std::string> single = Typeable(args[0]);
    if (!single || single->size() != 1) {
      return Fail("unknown key \"" + std::string(args[0]) + "\" (" + KeyNames() + ")");
    }
    // Converted through unsigned char, so that characters above 127 give codes from 128 to 255 and
    // not negative ones.
    press.codes.push_back(static_cast<unsigned char>((*single)[0]));
  }
  if (args.size() == 2) {
    const std::optional<int> count = Number(args[1], 1, kMaxRepeat);
    if (!count) return Fail("the count of @key must be a number from 1 to " + std::to_string(kMaxRepeat));
    press.count = *count;
  }
  return Ok(press);
}

// 1 and 2 are the button values that go into the action. Unlike key names, the words must be in
// lower case.
std::optional<std::uint8_t> Button(std::string_view word) {
  if (word == "left") return 1;
  if (word == "right") return 2;
  return std::nullopt;
}

// Far wider than a screen, and negative values pass: the parser lets a point lie off the screen.
std::optional<int> Coordinate(std::string_view word) { return Number(word, -100000, 100000); }

LineResult ParseMouse(std::string_view name, const std::vector<std::string_view>& args) {
  MouseAction action;
  // release and drag are dealt with first because they take none and four arguments; the rest
  // share the X Y form.
  if (name == "release") {
    if (!args.empty()) return Fail("@release takes no arguments");
    action.kind = MouseAction::Kind::Release;
    return Ok(action);
  }
  if (name == "drag") {
    if (args.size() != 4) return Fail("@drag needs X1 Y1 X2 Y2");
    const auto x1 = Coordinate(args[0]), y1 = Coordinate(args[1]);
    const auto x2 = Coordinate(args[2]), y2 = Coordinate(args[3]);
    if (!x1 || !y1 || !x2 || !y2) return Fail("@drag needs four whole numbers");
    // The final 1 is the left button: a drag has no word to choose another.
    action = MouseAction{MouseAction::Kind::Drag, *x1, *y1, *x2, *y2, 1};
    return Ok(action);
  }
  const bool takesButton = name != "move";
  // The upper limit is 3 for click and press and 2 for move, so the button branch further down is
  // never entered for move.
  if (args.size() < 2 || args.size() > (takesButton ? 3u : 2u)) {
    return Fail("@" + std::string(name) + (takesButton ? " needs X Y [left|right]" : " needs X Y"));
  }
  const auto x = Coordinate(args[0]), y = Coordinate(args[1]);
  if (!x || !y) return Fail("@" + std::string(name) + " needs whole numbers for X and Y");
  action.x = *x;
  action.y = *y;
  // Without a third word the button stays at the default of MouseAction.
  if (args.size() == 3) {
    const auto button = Button(args[2]);
    if (!button) return Fail("the button must be left or right, not \"" + std::string(args[2]) + "\"");
    action.button = *button;
  }
  // Whatever is neither click nor press becomes a move, so a new mouse directive in the table
  // needs its own case here.
  action.kind = name == "click"   ? MouseAction::Kind::Click
                : name == "press" ? MouseAction::Kind::Press
                                  : MouseAction::Kind::Move;
  return Ok(action);
}

// Words, where a word in double quotes may hold blanks; nothing when a quote is left open.
std::optional<std::vector<std::string>> QuotedWords(std::string_view text) {
  // A quote opens a quoted word only at the start of a word; inside one, as in ab"c, it is an
  // ordinary character. A closing quote ends the word even without a blank after it, so "a"b gives
  // a and b, and "" gives an empty word.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) break;
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      words.emplace_back(text.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

// Words come back with one blank between them, so runs of blanks outside quotes shrink to one.
std::string Joined(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i == from ? "" : " ") + words[i];
  return text;
}

// Strips blanks alone, not tabs. The early return is needed because a text of blanks has no first
// position to cut from.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

LineResult ParseMenu(std::string_view rest) {
  const auto words = QuotedWords(rest);
  if (!words || words->size() < 2)
    return Fail("@menu needs a menu title and an item, as in @menu Info \"Main Memory\"");
  // The first word is the title and all the others are the item, so Info Main Memory and Info
  // "Main Memory" mean the same. A title with blanks in it needs the quotes.
  return Ok(ChooseMenu{(*words)[0], Joined(*words, 1)});
}

LineResult ParsePick(std::string_view rest) {
  const auto words = QuotedWords(rest);
  if (!words || words->empty()) return Fail("@pick needs the text of a list line");
  const std::optional<std::string> text = Typeable(Joined(*words, 0));
  if (!text) return Fail("@pick: no list shows the character " + Named(Joined(*words, 0)));
  // The text is kept in code page 437 here, whereas captions and questions keep their UTF-8.
  return Ok(PickLine{*text});
}

std::optional<int> FloppyNumber(std::string_view word) { return Number(word, 1, 5); }

LineResult ParseFloppy(std::string_view name, const std::vector<std::string_view>& args) {
  using Kind = HandleFloppy::Kind;
  // Eject has no floppy number, and 0 fills the field; it lies outside the range 1 to 5 that the
  // others accept.
  if (name == "eject") {
    if (!args.empty()) return Fail("@eject takes no arguments: drive A: holds one floppy at most");
    return Ok(HandleFloppy{Kind::Eject, 0});
  }
  // A wrong number of words and a bad number both end up empty, and so share one message.
  const std::optional<int> floppy = args.size() == 1 ? FloppyNumber(args[0]) : std::nullopt;
  if (!floppy) return Fail("@" + std::string(name) + " needs the number of a floppy, 1 to 5");
  // The last case takes whatever is neither insert nor protect, which in the directive table is
  // plant.
  const Kind kind = name == "insert" ? Kind::Insert : name == "protect" ? Kind::Protect : Kind::Plant;
  return Ok(HandleFloppy{kind, *floppy});
}

LineResult ParseRightClick(const std::vector<std::string_view>& args) {
  using Place = RightClick::Place;
  const auto fail = [] { return Fail("@rightclick needs a place: virus, floppy N, computer or desktop"); };
  if (args.empty()) return fail();
  // Tried before the places of one word. A bare "floppy" fits none of them and ends in the general
  // message at the bottom.
  if (args.size() == 2 && SameName(args[0], "floppy")) {
    const std::optional<int> floppy = FloppyNumber(args[1]);
    if (!floppy) return Fail("@rightclick floppy needs the number of a floppy, 1 to 5");
    return Ok(RightClick{Place::Floppy, *floppy});
  }
  if (args.size() != 1) return fail();
  if (SameName(args[0], "virus")) return Ok(RightClick{Place::Virus, 0});
  if (SameName(args[0], "computer")) return Ok(RightClick{Place::Computer, 0});
  if (SameName(args[0], "desktop")) return Ok(RightClick{Place::Desktop, 0});
  return fail();
}

LineResult ParseSay(std::string_view rest) {
  const std::string_view text = Trim(rest);
  if (text.empty()) return Fail("@say needs the text of the caption");
  // Comes before the fit test, so an unshowable character is reported as such and not as a matter
  // of size.
  if (!Typeable(text)) return Fail("@say: the screen cannot show the character " + Named(text));
  if (const std::string misfit = CaptionMisfit(text); !misfit.empty())
    return Fail("@say: the caption does not fit its box: " + misfit);
  return Ok(Say{std::string(text)});
}

// QUESTION | CHOICE | CHOICE* | ...: the one choice marked with * is right.
LineResult ParseAsk(std::string_view rest) {
  // For "Is it on? | Yes | No*" the parts are the question, "Yes" and "No*". The star is on part
  // 2, so right becomes 1, the index of "No" among the choices, which count from 0.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = rest.find('|', start);
    // At the last part bar is npos, which as a length means the rest of the text.
    parts.emplace_back(Trim(rest.substr(start, bar == std::string_view::npos ? bar : bar - start)));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // Three parts are the least that hold a question and two choices.
  if (parts.size() < 3 || parts[0].empty())
    return Fail("@ask needs a question and at least two choices, each after a |");
  Ask ask{parts[0], {}, 0};
  int marked = 0;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string choice = parts[i];
    if (choice.ends_with('*')) {
      // Trimmed again once the star is gone, so "No *" gives "No"; a choice that was only a star
      // is then caught as empty.
      choice = std::string(Trim(std::string_view(choice).substr(0, choice.size() - 1)));
      ask.right = i - 1;
      ++marked;
    }
    if (choice.empty()) return Fail("@ask: choice " + std::to_string(i) + " is empty");
    // Measured after the star is removed, and in characters rather than bytes, so an accented
    // letter takes one place of the 22.
    if (CodePoints(choice) > kChoiceMax) {
      return Fail("@ask: choice " + std::to_string(i) + " is longer than the " + std::to_string(kChoiceMax) +
                  " characters of a list line");
    }
    if (!Typeable(choice)) return Fail("@ask: the screen cannot show the character " + Named(choice));
    ask.choices.push_back(std::move(choice));
  }
  // With several stars right holds the last of them, which does no harm because the count fails
  // here. No star at all would leave right at 0, the first choice, without this test.
  if (marked != 1) return Fail("@ask needs exactly one right choice, marked with * at its end");
  if (!Typeable(ask.question))
    return Fail("@ask: the screen cannot show the character " + Named(ask.question));
  // The question's box holds its text, a blank line and the list of its choices.
  if (const std::string misfit = CaptionMisfit(ask.question, 1 + ask.choices.size()); !misfit.empty())
    return Fail("@ask: the question does not fit its box: " + misfit);
  return Ok(std::move(ask));
}

// A directive's line after its name: the rest as written (it begins with the
// blank after the name) and its words.
struct Arguments {
  std::string_view name;
  std::string_view rest;
  std::vector<std::string_view> words;
};

// Just the one blank after the name is dropped; further blanks are typed. At least two characters
// are needed: that blank and one to type. The false tells this step from a plain line, which
// ParseLine builds with true.
LineResult ParseType(const Arguments& a) {
  if (a.rest.size() < 2) return Fail("@type needs the text to type");
  const std::optional<std::string> text = Typeable(a.rest.substr(1));
  if (!text) return Fail("@type: the character " + Named(a.rest.substr(1)) + " cannot be typed");
  return Ok(TypeText{*text, false});
}

LineResult ParseWait(const Arguments& a) {
  // The words are looked at only if there is exactly one, so a missing or extra word fails like a
  // bad number. 0 is allowed.
  const std::optional<int> ms = a.words.size() == 1 ? Number(a.words[0], 0, kMaxWaitMs) : std::nullopt;
  if (!ms) return Fail("@wait needs a number of milliseconds from 0 to " + std::to_string(kMaxWaitMs));
  return Ok(WaitTime{*ms});
}

LineResult ParseScreen(const Arguments& a) {
  if (!a.words.empty()) return Fail("@screen takes no arguments");
  return Ok(ShowScreen{});
}

std::optional<ShowWindowPage::Window> WindowNamed(std::string_view word) {
  if (SameName(word, "info")) return ShowWindowPage::Window::Info;
  if (SameName(word, "help")) return ShowWindowPage::Window::Help;
  return std::nullopt;
}

LineResult ParseWindowPage(const Arguments& a) {
  if (!a.words.empty()) return Fail("@" + std::string(a.name) + " takes no arguments");
  // Anything but info is taken as help, which holds while the table gives this function to those
  // two names.
  return Ok(ShowWindowPage{a.name == "info" ? ShowWindowPage::Window::Info : ShowWindowPage::Window::Help});
}

LineResult ParseScreenshot(const Arguments& a) {
  if (a.words.size() != 1) return Fail("@screenshot needs one file name");
  // One word, so a file name with a blank in it is refused rather than cut short.
  return Ok(SaveScreenshot{std::string(a.words[0])});
}

LineResult ParseClock(const Arguments& a) {
  // Drops the separating blank alone. The test for empty is needed because substr(1) of an empty
  // view throws.
  const std::string_view text = a.rest.empty() ? a.rest : a.rest.substr(1);
  const std::optional<ClockText> time = ParseClockText(text);
  if (!time) return Fail("@clock needs a date and time as YYYY-MM-DD HH:MM:SS");
  return Ok(SetClock{*time});
}

LineResult ParseTitle(const Arguments& a) {
  const std::string_view text = Trim(a.rest);
  if (text.empty() || !Typeable(text)) return Fail("@title needs the lesson's title");
  return Ok(Title{std::string(text)});
}

LineResult ParseSeed(const Arguments& a) {
  std::uint64_t value = 0;
  const std::string_view word = a.words.size() == 1 ? a.words[0] : std::string_view{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The value is unsigned, so from_chars refuses "-1". A missing or extra word arrives as the
  // empty word and fails here as well.
  if (word.empty() || ec != std::errc{} || end != word.data() + word.size())
    return Fail("@seed needs one whole number, 0 or more");
  return Ok(Seed{value});
}

// The answer's box holds "Not quite. The right answer:", the answer, and this.
constexpr std::size_t kAnswerLines = 2;

LineResult ParseWhy(const Arguments& a) {
  const std::string_view text = Trim(a.rest);
  if (text.empty()) return Fail("@why needs the text that explains the answer");
  if (!Typeable(text)) return Fail("@why: the screen cannot show the character " + Named(text));
  // The extra lines are counted in, so a text that fits as a plain caption may be too long here.
  if (const std::string misfit = CaptionMisfit(text, kAnswerLines); !misfit.empty())
    return Fail("@why: the text does not fit its box: " + misfit);
  return Ok(Why{std::string(text)});
}

// No word closes with false, "all" in either case with true; any other word is a fault, not
// ignored.
LineResult ParseClose(const Arguments& a) {
  if (a.words.empty()) return Ok(CloseBox{false});
  if (a.words.size() == 1 && SameName(a.words[0], "all")) return Ok(CloseBox{true});
  return Fail("@close takes nothing, or \"all\" for every box until the program waits for more");
}

LineResult ParsePage(const Arguments& a) {
  // Both lookups repeat the word count test, so that neither reads a word that is not there.
  const std::optional<ShowWindowPage::Window> window =
      a.words.size() == 2 ? WindowNamed(a.words[0]) : std::nullopt;
  const std::optional<int> page = a.words.size() == 2 ? Number(a.words[1], 1, 9999) : std::nullopt;
  if (!window || !page) return Fail("@page needs a window and a page number, as in @page info 2");
  return Ok(TurnToPage{*window, *page});
}

LineResult ParsePause(const Arguments& a) {
  const std::optional<int> ms = a.words.size() == 1 ? Number(a.words[0], 0, kMaxWaitMs) : std::nullopt;
  if (!ms) return Fail("@pause needs a number of milliseconds from 0 to " + std::to_string(kMaxWaitMs));
  return Ok(Pause{*ms});
}

LineResult ParseOpen(const Arguments& a) {
  const std::string_view file = Trim(a.rest);
  if (file.empty()) return Fail("@open needs the file of a laboratory (NAME.qlab), relative to the script");
  // Trimmed at the ends only, so a file name may contain blanks. The text stays empty here and is
  // filled by LoadLaboratories, which means a script can be parsed without touching the disk.
  return Ok(OpenLaboratory{std::string(file), {}});
}

// Every directive: its name after the @ and how its line is read. A new
// step is a row here and a case of script::Interpreter.
struct Directive {
  std::string_view name;
  LineResult (*parse)(const Arguments&);
};

// Names are compared exactly, so directives must be in lower case although key names need not be.
// The lambdas capture nothing and therefore convert to the plain function pointer; a capture would
// not compile. They fit parse functions that take just a part of Arguments.
constexpr Directive kDirectives[] = {
    {"type", ParseType},
    {"key", [](const Arguments& a) { return ParseKey(a.words); }},
    {"click", [](const Arguments& a) { return ParseMouse(a.name, a.words); }},
    {"press", [](const Arguments& a) { return ParseMouse(a.name, a.words); }},
    {"move", [](const Arguments& a) { return ParseMouse(a.name, a.words); }},
    {"release", [](const Arguments& a) { return ParseMouse(a.name, a.words); }},
    {"drag", [](const Arguments& a) { return ParseMouse(a.name, a.words); }},
    {"wait", ParseWait},
    {"screen", ParseScreen},
    {"info", ParseWindowPage},
    {"help", ParseWindowPage},
    {"screenshot", ParseScreenshot},
    {"clock", ParseClock},
    {"menu", [](const Arguments& a) { return ParseMenu(a.rest); }},
    {"pick", [](const Arguments& a) { return ParsePick(a.rest); }},
    {"insert", [](const Arguments& a) { return ParseFloppy(a.name, a.words); }},
    {"eject", [](const Arguments& a) { return ParseFloppy(a.name, a.words); }},
    {"protect", [](const Arguments& a) { return ParseFloppy(a.name, a.words); }},
    {"plant", [](const Arguments& a) { return ParseFloppy(a.name, a.words); }},
    {"rightclick", [](const Arguments& a) { return ParseRightClick(a.words); }},
    {"say", [](const Arguments& a) { return ParseSay(a.rest); }},
    {"title", ParseTitle},
    {"ask", [](const Arguments& a) { return ParseAsk(a.rest); }},
    {"pause", ParsePause},
    {"seed", ParseSeed},
    {"why", ParseWhy},
    {"close", ParseClose},
    {"page", ParsePage},
    {"open", ParseOpen},
    // A task the learner does, its checks and hints, and the end of its worked solution.
    {"task", [](const Arguments& a) { return ParseTask(a.rest); }},
    {"check", [](const Arguments& a) { return ParseCheck(a.rest); }},
    {"hint", [](const Arguments& a) { return ParseHint(a.rest); }},
    {"done", [](const Arguments& a) { return ParseDone(a.rest); }},
};

LineResult ParseDirective(std::string_view body) {
  // find gives npos when nothing follows the name, and min turns that into the length: "@screen"
  // has an empty rest. For "@click 10 20" the name is "click", the rest " 10 20" and the words
  // "10" and "20".
  const std::size_t nameEnd = std::min(body.find(' '), body.size());
  Arguments arguments{body.substr(0, nameEnd), body.substr(nameEnd), {}};
  arguments.words = Words(arguments.rest);
  for (const Directive& directive : kDirectives) {
    if (directive.name == arguments.name) return directive.parse(arguments);
  }
  return Fail("unknown directive \"@" + std::string(arguments.name) + "\"");
}

}  // namespace

LineResult ParseLine(std::string_view line) {
  // ParseScript cuts its lines at a CR already; this serves a caller that passes a line with its
  // CR still on.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Has to come before the directive test, which would report "#" as an unknown name. The empty
  // result counts as neither a step nor a fault.
  if (line.starts_with("@#")) return LineResult{};
  if (line.starts_with("@")) return ParseDirective(line.substr(1));
  // An empty line gets here too and becomes a step with empty text, so blank lines in a script are
  // not ignored. Text that begins with @ cannot be typed this way and needs @type.
  const std::optional<std::string> text = Typeable(line);
  if (!text) return Fail("the character " + Named(line) + " cannot be typed");
  return Ok(TypeText{*text, true});
}

namespace {

// What a line may be only once, or only in its place, in the whole script.
class ScriptOrder {
 public:
  // Called once per parsed action, in script order, since it both tests the action and records it
  // for the later ones. The tests have to come before the updates, or a first @title would already
  // count as a second.
  std::string Check(const Action& action) {
    std::string fault;
    if (std::holds_alternative<Title>(action) && titled_) fault = "a second @title: a lesson has one name";
    if (std::holds_alternative<Seed>(action)) {
      if (seeded_)
        fault = "a second @seed: a lesson draws from one";
      else if (acted_)
        fault = "@seed belongs at the top, before the first step it would draw for";
      // Set even when the seed was misplaced, so that another one after it is reported as a
      // second.
      seeded_ = true;
    }
    if (std::holds_alternative<Why>(action) && !afterAsk_)
      fault = "@why explains an answer: it follows an @ask";
    titled_ = titled_ || std::holds_alternative<Title>(action);
    // A title does not count as a step, so @title and @seed may come in either order; a typed line
    // or a @say before @seed makes it a fault.
    acted_ = acted_ || !(std::holds_alternative<Title>(action) || std::holds_alternative<Seed>(action));
    // Replaced at each action, so a second @why after the same @ask is a fault. An @# line has no
    // action and does not get here, so it may stand between the two.
    afterAsk_ = std::holds_alternative<Ask>(action);
    return fault;
  }

 private:
  bool titled_ = false;
  bool seeded_ = false;
  bool acted_ = false;
  bool afterAsk_ = false;
};

}  // namespace

// Returns the good steps and the faults side by side, so a caller has to look at errors before it
// runs the steps. A line break at the very end adds no extra empty line, because the loop stops
// once no text is left.
ParsedScript ParseScript(std::string_view text) {
  // An editor's UTF-8 byte-order mark is no part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  ParsedScript script;
  ScriptOrder order;
  int number = 0;
  while (!text.empty()) {
    // A line ends with LF, CR LF or a lone CR, as the editor that wrote it likes.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n')
      ++next;
    text.remove_prefix(next);
    // Counted before parsing and for comment and faulty lines as well, so messages agree with an
    // editor's numbering from 1.
    ++number;
    LineResult result = ParseLine(line);
    // The order check is for lines that parsed and have an action, so a line gets one message at
    // most from this loop.
    if (result.error.empty() && result.action) result.error = order.Check(*result.action);
    if (!result.error.empty()) {
      script.errors.push_back(ParseError{number, std::move(result.error)});
      continue;
    }
    if (result.action) script.steps.push_back(ScriptStep{number, std::move(*result.action)});
  }
  // The lines out of a task's order join the others, each after those of its line.
  for (ParseError& error : GatherTasks(script.steps)) {
    // The list is already ascending, as the loop added its errors by rising line number, which is
    // what upper_bound requires. Inserting at the position found keeps it so for the next error.
    const auto at = std::upper_bound(script.errors.begin(), script.errors.end(), error.line,
                                     [](int line, const ParseError& e) { return line < e.line; });
    script.errors.insert(at, std::move(error));
  }
  return script;
}

// Takes the first seed found. ParseScript reports a second one and leaves it out of the steps.
std::optional<std::uint64_t> ScriptSeed(const std::vector<ScriptStep>& steps) {
  for (const ScriptStep& step : steps) {
    if (const auto* seed = std::get_if<Seed>(&step.action)) return seed->value;
  }
  return std::nullopt;
}

std::string ParseErrorText(std::string_view file, const std::vector<ParseError>& errors) {
  std::string text;
  // Each message ends with a line break, and without errors the text is empty.
  for (const ParseError& error : errors) text += LineMessage(file, error.line, error.message) + '\n';
  return text;
}

std::string LineMessage(std::string_view file, int line, std::string_view message) {
  return std::string(file) + ':' + std::to_string(line) + ": " + std::string(message);
}

}  // namespace quorix::script
