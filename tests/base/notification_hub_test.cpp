/*
 * Registers two recording listeners with one hub and compares the single text they both append to,
 * so that the order of calls across listeners is tested as well as their content. After one
 * listener is removed, the other must still be reached.
 */
#include "base/notifications.h"

#include <gtest/gtest.h>

#include <string>

namespace quorix {
namespace {

struct Log : Notifications {
  explicit Log(std::string label, std::string& log) : name(std::move(label)), out(log) {}
  void DriveLight(char letter, bool on) override { out += name + ":" + letter + (on ? "+ " : "- "); }
  void UpdateDesktopColours() override { out += name + ":colours "; }
  void Changed(const Notice& notice) override {
    out += name + (notice.change == Change::MainMemory ? ":memory " : ":chosen virus ");
  }
  std::string name;
  // Both listeners refer to the same string, which must outlive them; with a string each, the
  // order between desktop and info would be lost.
  std::string& out;
};

TEST(NotificationHub, EveryCallReachesEachListenerInTheOrderTheyWereAdded) {
  std::string out;
  Log desktop("desktop", out), info("info", out);
  NotificationHub hub;
  hub.DriveLight('A', true);  // nobody listens: nothing happens
  hub.AddListener(desktop);
  hub.AddListener(info);
  hub.DriveLight('C', true);
  hub.UpdateDesktopColours();
  hub.Changed(Notice::MainMemory());
  hub.Changed(Notice::ChosenVirus());
  EXPECT_EQ(out,
            "desktop:C+ info:C+ desktop:colours info:colours desktop:memory info:memory "
            "desktop:chosen virus info:chosen virus ");

  out.clear();
  hub.RemoveListener(desktop);
  hub.DriveLight('A', false);
  EXPECT_EQ(out, "info:A- ");
}

}  // namespace
}  // namespace quorix
