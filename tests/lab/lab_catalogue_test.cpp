// The lab reads the virus list into its catalogue at start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lab/lab.h"
#include "platform/data_files.h"
#include "platform/headless/headless_platform.h"
#include "virus/catalogue_reader.h"
#include "virus/engine.h"

namespace quorix {
namespace {

constexpr const char* kList =
    "A list\n---\n"
    "Zebra                 [Zeb]        none      . . x . x . . . . .  500         O\n"
    "Alpha                 [Alp]        none      . . . . . x . . . .  900         .\n";

// The list given (none: missing) beside the shipped picture.
std::unique_ptr<platform::InMemoryDataFiles> FilesWith(const char* list) {
  auto files = std::make_unique<platform::InMemoryDataFiles>();
  if (list != nullptr) files->Set(virus::kVirusListName, list);
  platform::DirectoryDataFiles shipped;
  if (auto picture = shipped.Read("virus.pic"); picture.status == platform::DataFile::Status::Read)
    files->Set("virus.pic", picture.bytes);
  return files;
}

TEST(LabCatalogue, HoldsOnlyTheUserVirusUntilTheListIsRead) {
  platform::HeadlessPlatform platform;
  Lab lab(platform, {"Zeb"}, FilesWith(kList));
  EXPECT_EQ(lab.catalogue().Size(), 1u);
  EXPECT_FALSE(lab.LoadCatalogue());
  ASSERT_EQ(lab.catalogue().Size(), 3u);
  EXPECT_EQ(lab.catalogue().Entries()[0].scanCode, "Alp");
  EXPECT_EQ(lab.catalogue().CurrentVirus(), nullptr);
  // The example codes take the command line; the dialogue shows "UVO".
  EXPECT_EQ(lab.selection().ExampleCodes()[5], "Zeb");
  EXPECT_EQ(lab.featureDialog().rows[6], "[X] COM infecting");
}

TEST(LabCatalogue, TheShippedListLoadsFromTheDataFolder) {
  platform::HeadlessPlatform platform;
  Lab lab(platform, {});
  ASSERT_FALSE(lab.LoadCatalogue());
  EXPECT_GT(lab.catalogue().Size(), 100u);
  EXPECT_EQ(lab.catalogue().UserVirus().name, "UVO");
}

}  // namespace
}  // namespace quorix
