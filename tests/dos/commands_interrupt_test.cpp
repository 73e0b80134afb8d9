// A menu command that interrupts a question: whatever was typed before it,
// the command gives up without doing anything more.
#include <gtest/gtest.h>

#include "interpreter_test_lab.h"

namespace quorix::testing {
namespace {

using Rows = std::vector<std::string>;

// The answer is typed and, while the line is still being read, a menu
// command sets EventPending (as Quit does after Esc): the line comes back
// with the typed text in it.
void AnswerAndQuit(DosLab& t, const std::string& answer) {
  bool given = false;
  t.platform.SetInputSource([&t, answer, given]() mutable {
    if (given) return false;
    given = true;
    t.platform.PushText(answer);
    t.platform.PushKey(13);
    t.lab.flags.eventPending = true;
    return true;
  });
}

TEST(Interrupt, AnsweredQuestionsAreDroppedWhenAnEventIsPending) {
  {
    DosLab t;
    AnswerAndQuit(t, "Y");
    t.Type("DEL \\USER\\*.*");
    EXPECT_TRUE(t.lab.flags.eventPending);
    EXPECT_EQ(t.Dir("\\USER")->files.Count(), 4u) << "DEL *.* deletes nothing";
  }
  {
    DosLab t;
    AnswerAndQuit(t, "1.1.1990");
    t.Type("DATE");
    EXPECT_EQ(t.fs().SimDate().year, 1992) << "DATE keeps the date";
  }
  {
    DosLab t;
    AnswerAndQuit(t, "x");
    const Rows rows = t.Type("TIME 99.00.00");
    EXPECT_EQ(rows, (Rows{"Invalid time", "Enter new time (hh.mm.ss) : x"})) << "no second refusal";
  }
  {
    DosLab t;
    AnswerAndQuit(t, "w");
    const Rows rows = t.Type("DIR A:");
    EXPECT_EQ(rows, (Rows{"", "Not ready error reading drive A", "Abort, Retry, Ignore? w"}))
        << "neither another dialogue nor Invalid drive";
  }
  {
    DosLab t;
    t.Insert(5);
    t.Type("A:");
    t.Eject();
    AnswerAndQuit(t, "w");
    // The command word itself waits for the disk of the current drive.
    EXPECT_EQ(t.Type("VER"), (Rows{"", "Not ready error reading drive A", "Abort, Retry, Ignore? w"}))
        << "neither Invalid drive nor the command";
  }
}

}  // namespace
}  // namespace quorix::testing
