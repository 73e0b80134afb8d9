/*
 * Checks that ReadKeystroke takes both codes of an extended key as one keystroke, and keeps it
 * apart from the character that shares its scan code.
 */
#include "platform/keystroke.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace quorix::platform {
namespace {

TEST(Keystroke, AnExtendedKeyIsReadWholeAndItsScanCodeIsNoCharacter) {
  HeadlessPlatform platform;
  platform.PushExtendedKey(key::kScanUp);  // 72, the code of "H" too
  platform.PushKey('H');
  platform.PushKey(key::kEnter);

  const Keystroke up = ReadKeystroke(platform);
  EXPECT_TRUE(up.extended);
  EXPECT_TRUE(up.IsScan(key::kScanUp));
  EXPECT_FALSE(up.IsCharacter('H'));

  const Keystroke letter = ReadKeystroke(platform);
  EXPECT_FALSE(letter.extended);
  EXPECT_TRUE(letter.IsCharacter('H'));
  EXPECT_FALSE(letter.IsScan(key::kScanUp));

  EXPECT_TRUE(ReadKeystroke(platform).IsCharacter(key::kEnter));
  // Four codes were queued and three keystrokes read, so no half of the pair is left.
  EXPECT_FALSE(platform.KeyPressed());
}

}  // namespace
}  // namespace quorix::platform
