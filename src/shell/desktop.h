#pragma once

#include "base/notifications.h"

namespace quorix {
class Lab;
}

namespace quorix::shell {

// The right half of the screen: the computer case with its floppy drive,
// hard disk and drive lights; and the monitor with its keyboard around the
// console. It answers the simulation's notifications.
class Desktop : public Notifications {
 public:
  explicit Desktop(Lab& lab) : lab_(lab) {}

  void DrawComputer();
  void DrawMonitor();

  // Paints the light of drive A or C (either case) and clicks: the hard disk
  // clicks lower than the floppy, switching on longer than off.
  void DriveLight(char letter, bool on) override;

  // A left click below the menu bar.
  void DesktopClick();

 private:
  void DrawCaseFaces(int fillColour);
  void DrawHardDiskSymbol(int fillColour);
  void Draw3DFaces(int x1, int y1, int x2, int y2, int dx, int dy, int lineColour, int fillColour);

  Lab& lab_;
};

}  // namespace quorix::shell
