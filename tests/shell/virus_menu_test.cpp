/*
 * Picks a virus through the menus with the keyboard alone, then checks the shell's current virus
 * and the label on the desktop's picture.
 */
#include <gtest/gtest.h>

#include "gui/labelled_sprite.h"
#include "shell/desktop.h"
#include "shell/virus_desk.h"
#include "started_lab.h"

namespace quorix {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kScanDown;
using platform::key::kScanRight;

TEST(VirusMenu, AVirusPickedFromAllBecomesCurrentAndLabelsThePicture) {
  testing::StartedLab run;
  std::string label;
  const virus::VirusEntry* current = nullptr;
  run.Run({[&] {
             // Esc opens the menu bar and two steps right reach the third menu. The first Enter
             // opens the list, the second takes the entry one step down.
             run.Key(kEsc);
             run.Extended(kScanRight);
             run.Extended(kScanRight);
             for (int i = 0; i < 9; ++i) run.Extended(kScanDown);
             run.Key(kEnter);
             run.Extended(kScanDown);
             run.Key(kEnter);
             run.AtPrompt();
           },
           [&] {
             current = run.t.shell.viruses().CurrentVirus();
             label = run.t.shell.desktop().VirusPicture()->Label();
           }});
  ASSERT_EQ(run.sink.lists.size(), 1u);
  ASSERT_NE(current, nullptr);
  // Names from the shipped list are padded with blanks, so only the start is compared; the label
  // must match exactly.
  EXPECT_EQ(current->name.substr(0, 4), "4096");
  EXPECT_EQ(label, "4096");
}

}  // namespace
}  // namespace quorix
