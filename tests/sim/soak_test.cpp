#include "sim/soak.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kestrune::sim {
namespace {

// Twelve seeds in a row cover every number of players with every colour.
void ExpectClean(const char* mode) {
  std::ostringstream output;
  EXPECT_TRUE(Soak({.mode = mode, .matches = 12, .faults = true}, output)) << output.str();
}

TEST(Soaking, AgainstTheComputer) { ExpectClean("computer"); }
TEST(Soaking, PassAndPlay) { ExpectClean("local"); }
TEST(Soaking, RandomTapsAnywhere) { ExpectClean("monkey"); }

}  // namespace
}  // namespace kestrune::sim
