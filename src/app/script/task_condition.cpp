/*
 * Turns the text of a @check line into a Condition, and a Condition back into words, both from the
 * one table kForms. Parsing splits off up to two words, takes the first row that matches them and
 * hands the remaining text to WithArgument, which checks it and fills in the floppy's number or
 * the name. Goal and Unmet go the other way: they find the row by kind and put the number or the
 * name in place of the "#". Malformed text comes back as a message in the variant, not as an
 * exception.
 */
#include "app/script/task_condition.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <utility>

namespace quorix::script {
namespace {

using Kind = Condition::Kind;

// What follows a condition's words: nothing, a floppy's number, a path or a virus's name.
enum class Argument { None, Floppy, Path, Virus };

// One condition: its words in a @check line, and how it reads met and unmet
// ("#" stands for the floppy's number, the path or the virus).
struct Form {
  std::string_view verb;
  std::string_view object;  // the second word, when the condition has one
  Argument argument;
  Kind kind;
  std::string_view goal;
  std::string_view unmet;
};

// Every Kind needs its row here, since FormOf looks rows up by kind and does not check for a miss.
// Rows that share a verb are told apart by their object; a row with an empty object accepts
// whatever follows its verb, so it would hide any later row with the same verb. ConditionForms
// lists the forms in this order.
constexpr Form kForms[] = {
    {"clean", "C:", Argument::None, Kind::CleanHardDisk, "the hard disk C: is clean",
     "the hard disk C: is not clean"},
    {"clean", "floppy", Argument::Floppy, Kind::CleanFloppy, "floppy # is clean", "floppy # is not clean"},
    {"clean", "memory", Argument::None, Kind::CleanMemory, "no virus is in memory", "a virus is in memory"},
    {"infected", "", Argument::Path, Kind::Infected, "# is infected", "# is not infected"},
    {"protected", "floppy", Argument::Floppy, Kind::Protected, "floppy # is write-protected",
     "floppy # is not write-protected"},
    {"unprotected", "floppy", Argument::Floppy, Kind::Unprotected, "floppy # is not write-protected",
     "floppy # is write-protected"},
    {"inserted", "floppy", Argument::Floppy, Kind::Inserted,
     "floppy # is in drive A:", "floppy # is not in drive A:"},
    {"drive", "empty", Argument::None, Kind::DriveEmpty, "drive A: is empty", "drive A: is not empty"},
    {"chosen", "", Argument::Virus, Kind::Chosen, "# is the chosen virus", "# is not the chosen virus"},
    {"trace", "on", Argument::None, Kind::TraceOn, "Trace Mode is on", "Trace Mode is off"},
    {"trace", "off", Argument::None, Kind::TraceOff, "Trace Mode is off", "Trace Mode is on"},
    {"exists", "", Argument::Path, Kind::Exists, "# exists", "# does not exist"},
    {"absent", "", Argument::Path, Kind::Absent, "# is gone", "# is still there"},
};

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for the negative values a plain char can hold.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Takes off blanks only, so a tab stays part of the text. The result is a view into the caller's
// characters.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first word of the text and what follows it, trimmed.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
  text = Trim(text);
  // A text of one word has no blank and find gives npos; capped at the size, the second substr
  // yields an empty rest instead of throwing.
  const std::size_t blank = std::min(text.find(' '), text.size());
  return {text.substr(0, blank), Trim(text.substr(blank))};
}

std::string FormText(const Form& form) {
  std::string text(form.verb);
  if (!form.object.empty()) text += " " + std::string(form.object);
  switch (form.argument) {
    case Argument::None:
      break;
    case Argument::Floppy:
      text += " N";
      break;
    case Argument::Path:
      text += " PATH";
      break;
    case Argument::Virus:
      text += " VIRUS";
      break;
  }
  return text;
}

const Form& FormOf(const Condition& condition) {
  return *std::find_if(std::begin(kForms), std::end(kForms),
                       [&](const Form& form) { return form.kind == condition.kind; });
}

std::string Filled(std::string_view words, const Condition& condition) {
  std::string text(words);
  const std::size_t mark = text.find('#');
  if (mark == std::string::npos) return text;
  // Floppy 0 means the condition has no floppy, so the name is used: "floppy # is clean" with
  // floppy 3 reads "floppy 3 is clean". Only the first "#" is replaced, so one inside a name is
  // left alone.
  const std::string what = condition.floppy != 0 ? std::to_string(condition.floppy) : condition.name;
  return text.replace(mark, 1, what);
}

// A whole path from a drive's root: A:\SONG.COM, C:\DOS\FORMAT.COM. Names
// are kept upper case, as the DOS keeps them; no wildcards.
std::optional<std::string> WholePath(std::string_view word) {
  std::string path(word);
  std::transform(path.begin(), path.end(), path.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  // The length is tested first, which keeps the three index reads in range and refuses a bare
  // root: "C:\" has 3 characters. A path without its drive fails here too.
  const bool rooted =
      path.size() > 3 && (path[0] == 'A' || path[0] == 'C') && path[1] == ':' && path[2] == '\\';
  // A backslash at the end or a doubled one would leave an empty name between separators, which no
  // step of a directory walk could match.
  if (!rooted || path.back() == '\\' || path.find("\\\\") != std::string::npos) return std::nullopt;
  // The blank also catches a second word after the path, as in "A:\SONG.COM now".
  if (path.find_first_of("*? ") != std::string::npos) return std::nullopt;
  return path;
}

std::variant<Condition, std::string> WithArgument(const Form& form, std::string_view rest) {
  Condition condition{form.kind, 0, {}};
  const std::string named = "@check " + FormText(form);
  switch (form.argument) {
    case Argument::None:
      if (!rest.empty()) return named + " takes nothing after it";
      return condition;
    case Argument::Floppy:
      // Exactly one digit passes, so "12" and "3 4" are refused along with "0" and "6"; "3"
      // becomes 3.
      if (rest.size() != 1 || rest[0] < '1' || rest[0] > '5') return named + ": N is a floppy, 1 to 5";
      condition.floppy = rest[0] - '0';
      return condition;
    case Argument::Path: {
      const std::optional<std::string> path = WholePath(rest);
      if (!path) return named + ": PATH is a file's whole path, as in A:\\SONG.COM or C:\\DOS\\FORMAT.COM";
      condition.name = *path;
      return condition;
    }
    case Argument::Virus:
      if (rest.empty()) return named + ": VIRUS is a name of the virus list, as in Stoned";
      // The name keeps its inner blanks and its case. Whether such a virus exists is not checked
      // here.
      condition.name = std::string(rest);
      return condition;
  }
  return condition;
}

}  // namespace

std::variant<Condition, std::string> ParseCondition(std::string_view text) {
  const auto [verb, afterVerb] = FirstWord(text);
  const auto [object, afterObject] = FirstWord(afterVerb);
  for (const Form& form : kForms) {
    if (!SameWord(verb, form.verb)) continue;
    // The text after the verb is passed whole, not split into object and rest, so a virus's name
    // of several words stays in one piece.
    if (form.object.empty()) return WithArgument(form, afterVerb);
    // For "clean floppy 3" the row "clean C:" fails on its object and the loop goes on to "clean
    // floppy", whose argument is "3". Once verb and object match, a bad argument ends the search
    // with that row's own message.
    if (SameWord(object, form.object)) return WithArgument(form, afterObject);
  }
  const std::string written(Trim(text));
  if (written.empty()) return "@check needs a condition (" + ConditionForms() + ")";
  return "@check does not know \"" + written + "\" (" + ConditionForms() + ")";
}

std::string Goal(const Condition& condition) { return Filled(FormOf(condition).goal, condition); }
std::string Unmet(const Condition& condition) { return Filled(FormOf(condition).unmet, condition); }

std::string ConditionForms() {
  std::string forms;
  for (const Form& form : kForms) forms += (forms.empty() ? "" : ", ") + FormText(form);
  return forms;
}

}  // namespace quorix::script
