#include "fsys/path_memo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fs_test_support.h"
#include "fsys/file_system.h"
#include "support/test_lab.h"

namespace quorix::fsys {
namespace {

struct PathMemoTest : ::testing::Test {
  quorix::testing::TestLab t;
  FileSystem& fs = t.lab.fs();
  SimDisk& hd = *fs.hardDisk;
  PathMemo memo;

  std::shared_ptr<SimDir> Make(std::string_view name, SimDir& parent) {
    auto dir = testing::NewDir(name);
    EXPECT_TRUE(fs.MakeDir(dir, parent)) << name;
    return dir;
  }
};

// Down, up, down again and to a sibling: each step from the remembered
// directory gives FullPath's text; a jump further away is not followed.
TEST_F(PathMemoTest, AStepDownOrUpGivesTheFullPathAndAJumpGivesNone) {
  const auto a = Make("A", *hd.root);
  const auto b = Make("BB", *a);
  const auto c = Make("C", *b);
  const auto other = Make("OTHER", *hd.root);
  memo.Remember(hd, hd.root, FullPath(*hd.root));
  struct Step {
    std::shared_ptr<SimDir> to;
    bool followed;
  };
  const std::vector<Step> steps = {
      {a, true}, {b, true},       {c, true}, {c, true},  {b, true},
      {a, true}, {hd.root, true}, {a, true}, {c, false},  // two levels down
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string* path = memo.Follow(hd, steps[i].to);
    ASSERT_EQ(path != nullptr, steps[i].followed) << "step " << i;
    if (path != nullptr) {
      EXPECT_EQ(*path, FullPath(*steps[i].to)) << "step " << i;
    }
  }
  // The memo still stands at A: a sibling of A is no step from it.
  EXPECT_EQ(memo.Follow(hd, other), nullptr);
  EXPECT_EQ(*memo.Follow(hd, a), "\\A");
}

// Once any directory leaves the tree (RD, FORMAT), nothing remembered is
// trusted, not even the directory itself.
TEST_F(PathMemoTest, ADirectoryLeavingTheTreeEndsTheMemo) {
  const auto a = Make("A", *hd.root);
  const auto gone = Make("GONE", *hd.root);
  memo.Remember(hd, a, FullPath(*a));
  ASSERT_NE(memo.Follow(hd, a), nullptr);
  ASSERT_TRUE(fs.RemoveDir(*gone, hd.root.get()));
  EXPECT_EQ(memo.Follow(hd, a), nullptr);

  memo.Remember(hd, a, FullPath(*a));
  std::string error;
  ASSERT_TRUE(hd.Format("", 0, error)) << error;
  EXPECT_EQ(memo.Follow(hd, a), nullptr);
  EXPECT_EQ(memo.Follow(hd, hd.root), nullptr);
}

// A directory taken out of its parent's list while still linked to it (as
// nothing in the system does) is no step down.
TEST_F(PathMemoTest, AChildNotInItsParentsListIsNotFollowed) {
  const auto a = Make("A", *hd.root);
  const auto stray = std::make_shared<SimDir>("STRAY", SimDateTime{92, 6, 1, 9, 0, 0}, 0, a, &hd);
  memo.Remember(hd, a, FullPath(*a));
  EXPECT_EQ(memo.Follow(hd, stray), nullptr);
}

}  // namespace
}  // namespace quorix::fsys
