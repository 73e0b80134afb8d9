/*
 * Checks a gate in front of an output stream: text is discarded while it is closed and forwarded
 * to the target once it is open.
 */
#include "app/script/output_gate.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorix::script {
namespace {

TEST(OutputGate, DropsWhatComesBeforeItOpensAndPassesTheRest) {
  std::ostringstream target;
  OutputGate gate(target, false);
  // What is written here is lost for good: opening the gate later does not replay it.
  gate.stream() << "boot line\n" << 'x' << 42;
  EXPECT_FALSE(gate.IsOpen());
  gate.Open();
  gate.stream() << "C:\\> ver\n" << 'y' << 7 << std::flush;
  EXPECT_TRUE(gate.IsOpen());
  EXPECT_EQ(target.str(), "C:\\> ver\ny7");
}

TEST(OutputGate, AnOpenGatePassesEverythingInOrder) {
  std::ostringstream target;
  OutputGate gate(target, true);
  gate.stream() << "one\n";
  target << "two\n";  // written past the gate: the gate holds nothing back
  gate.stream() << "three\n";
  EXPECT_EQ(target.str(), "one\ntwo\nthree\n");
}

}  // namespace
}  // namespace quorix::script
