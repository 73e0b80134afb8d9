/*
 * Checks the two texts that a WindowTitle builds from its settings: Text, the full window title,
 * and Note, the part that concerns only the moment. The setters store the name, silence, hint,
 * message and unheard tune, and the texts are read after them. A message outranks everything else.
 */
#include "platform/window_title.h"

#include <gtest/gtest.h>

#include <string>

namespace quorix::platform {
namespace {

TEST(WindowTitle, SaysTheNameSilenceAndTheNoteOfTheMoment) {
  // Only the cases with a tune name the last field; the others keep its default, false.
  struct Case {
    bool silent;
    const char* hint;
    const char* message;
    const char* title;
    const char* note;
    bool unheardTune = false;
  } const cases[] = {
      {false, "", "", "QUORIX", ""},
      {true, "", "", "QUORIX (no sound)", ""},
      {false, "Enter or right click closes the box", "", "QUORIX - Enter or right click closes the box",
       "Enter or right click closes the box"},
      {true, "Enter or right click closes the box", "",
       "QUORIX (no sound) - Enter or right click closes the box", "Enter or right click closes the box"},
      // While a tune plays that nobody hears, the page's line says so too.
      {true, "", "", "QUORIX (no sound: a tune is playing)", "No sound: a tune is playing", true},
      {false, "Enter or right click closes the box", "",
       "QUORIX (no sound: a tune is playing) - Enter or right click closes the box",
       "No sound: a tune is playing - Enter or right click closes the box", true},
      // A message is the whole title while it is set.
      {true, "Enter or right click closes the box", "Screenshot saved in Pictures: A.PNG",
       "Screenshot saved in Pictures: A.PNG", "Screenshot saved in Pictures: A.PNG", true},
  };
  for (const Case& c : cases) {
    // A new object for each case, so no setting carries over from the case before.
    WindowTitle title;
    title.SetSilent(c.silent);
    title.SetHint(c.hint);
    title.SetMessage(c.message);
    // Set after the message, yet the last case still expects the message alone: rank decides, not
    // the order of calls. The tune also shows when silent is false, so it does not depend on that
    // setting.
    title.SetUnheardTune(c.unheardTune);
    EXPECT_EQ(title.Text(), c.title);
    // Plain silence stands in the title but not in the note, which stays empty until there is a
    // tune, hint or message.
    EXPECT_EQ(title.Note(), c.note);
  }
}

TEST(WindowTitle, ALessonsNameStandsWhereTheProgramsDoes) {
  WindowTitle title;
  title.SetName("QUORIX lesson: Stealth (step 3 of 25)");
  title.SetSilent(true);
  title.SetHint("Enter or right click closes the box");
  // The mark for silence follows the whole name, even one that already ends in brackets.
  EXPECT_EQ(title.Text(),
            "QUORIX lesson: Stealth (step 3 of 25) (no sound) - Enter or right click closes the box");
  EXPECT_EQ(title.Note(), "Enter or right click closes the box");
}

TEST(WindowTitle, AClearedHintOrMessageLeavesThePlainName) {
  WindowTitle title;
  title.SetHint("Enter or right click closes the box");
  title.SetMessage("Screenshot saved in Pictures: A.PNG");
  // An empty string clears a setting; the " - " before the hint must go with it.
  title.SetHint("");
  title.SetMessage("");
  EXPECT_EQ(title.Text(), "QUORIX");
}

}  // namespace
}  // namespace quorix::platform
