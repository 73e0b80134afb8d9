/*
 * Checks how the runner's command line becomes a RunnerOptions value or is refused with a message.
 * ParseRunnerArguments returns an optional: it has a value when the arguments are accepted, also
 * for a help or version request, and is empty when they hold a fault, which the error string then
 * describes.
 */
#include "app/script/runner_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorix::script {
namespace {

TEST(RunnerOptions, DefaultsAndEveryOption) {
  std::string error;
  const auto defaults = ParseRunnerArguments({}, &error);
  ASSERT_TRUE(defaults.has_value());
  EXPECT_EQ(defaults->script, "-");
  EXPECT_EQ(defaults->seed, 1u);
  EXPECT_FALSE(defaults->tones);
  EXPECT_FALSE(defaults->fromPrompt);
  EXPECT_EQ(defaults->clock.year, 1992);
  EXPECT_EQ(defaults->clock.month, 6);
  EXPECT_EQ(defaults->clock.day, 1);
  EXPECT_EQ(defaults->clock.hour, 9);
  EXPECT_FALSE(defaults->maxVirtualMs.has_value()) << "the bound grows with the script";

  // The bare -- ends the runner's own options. The second --seed stands after it, so it is kept as
  // a program argument: it neither replaces 42 nor fails for want of a value.
  const auto all =
      ParseRunnerArguments({"--clock", "1999-12-31 23:59:50", "--seed", "42", "--tones", "--from-prompt",
                            "--max-virtual-time", "5000", "demo.qs", "--", "/3", "--seed"},
                           &error);
  ASSERT_TRUE(all.has_value()) << error;
  EXPECT_EQ(all->clock.year, 1999);
  EXPECT_EQ(all->clock.second, 50);
  EXPECT_EQ(all->seed, 42u);
  EXPECT_TRUE(all->tones);
  EXPECT_TRUE(all->fromPrompt);
  EXPECT_EQ(all->maxVirtualMs, 5000);
  EXPECT_EQ(all->script, "demo.qs");
  EXPECT_EQ(all->programArguments, (std::vector<std::string>{"/3", "--seed"}));
}

TEST(RunnerOptions, TheLastOfFromPromptAndFromBootCounts) {
  struct Case {
    std::vector<std::string> args;
    bool fromPrompt;
  };
  // Both flags set the same field, so a later one overrides an earlier one. The lone --from-boot
  // gives the default value and shows that the flag is accepted.
  const Case cases[] = {
      {{"--from-boot"}, false},
      {{"--from-prompt", "--from-boot"}, false},
      {{"--from-boot", "--from-prompt"}, true},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = ParseRunnerArguments(c.args, &error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->fromPrompt, c.fromPrompt) << c.args.back();
  }
}

TEST(RunnerOptions, HelpAndVersionAreRequestsAndEndTheParse) {
  // An unknown option is a fault, yet --bogus after -h does no harm because the parse has already
  // ended there. Behind -- the word --help belongs to the program, so the request stays Run.
  const struct {
    std::vector<std::string> args;
    RunnerOptions::Request request;
  } cases[] = {
      {{"--help"}, RunnerOptions::Request::Help},
      {{"--tones", "-h", "--bogus"}, RunnerOptions::Request::Help},
      {{"--version"}, RunnerOptions::Request::Version},
      {{"demo.qs", "--", "--help"}, RunnerOptions::Request::Run},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto options = ParseRunnerArguments(c.args, &error);
    ASSERT_TRUE(options.has_value()) << c.args[0] << ": " << error;
    EXPECT_EQ(options->request, c.request) << c.args[0];
  }
  const std::string usage = RunnerUsage("WHERE\n");
  EXPECT_NE(usage.find("  --from-prompt "), std::string::npos) << usage;
  EXPECT_TRUE(usage.ends_with("\nWHERE\n")) << usage;
  EXPECT_NE(usage.find("  --from-boot "), std::string::npos) << usage;
}

TEST(RunnerOptions, FaultsAreNamed) {
  // Numbers must be whole arguments: 7x and 2h are refused for their trailing letter. The time
  // bound must also be above zero, and only one script name may be given.
  const std::vector<std::vector<std::string>> cases = {
      {"--clock"},
      {"--clock", "tomorrow"},
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "7x"},
      {"--verbose"},
      {"a.qs", "b.qs"},
      {"--from-prompt=yes"},
      {"--max-virtual-time"},
      {"--max-virtual-time", "0"},
      {"--max-virtual-time", "-5"},
      {"--max-virtual-time", "2h"},
  };
  for (const auto& args : cases) {
    // A fresh string for each case, so that a message left by the case before cannot satisfy the
    // check below.
    std::string error;
    EXPECT_FALSE(ParseRunnerArguments(args, &error).has_value()) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace quorix::script
