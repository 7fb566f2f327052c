#include "sim/soak.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kestrune::sim {
namespace {

// Twelve seeds in a row cover every number of players with every colour.
void ExpectClean(const char* mode, bool faults = true) {
  std::ostringstream output;
  EXPECT_TRUE(Soak({.mode = mode, .matches = 12, .faults = faults}, output)) << output.str();
}

TEST(Soaking, AgainstTheComputer) { ExpectClean("computer"); }
TEST(Soaking, PassAndPlay) { ExpectClean("local"); }
TEST(Soaking, RandomTapsAnywhere) { ExpectClean("monkey"); }
// Any eight seeds in a row take both tokens in both choices of the script, with and without stray taps and pauses.
TEST(Soaking, TheTutorialByTaps) { ExpectClean("tutorial", false); }

// One account on two phones that play apart, then at the same time, and meet again; with faults the server restarts
// too.
// Runs that once went wrong: in that of seed 22 a phone was killed as it saved, which once lost its note of the save
// under way, whose changes were then counted twice; in that of 5012 both phones spent the same Spinner Card, which the
// merge keeps at 0; in that of 78, with faults, a phone gave up waiting for an entry fee after another's sign-in had
// put it out.
TEST(Soaking, OneAccountOnTwoDevices) {
  ExpectClean("devices", false);
  ExpectClean("devices");
  const struct {
    std::uint64_t seed;
    bool faults;
  } cases[] = {{22, false}, {5012, false}, {78, true}};
  for (const auto& c : cases) {
    std::ostringstream output;
    EXPECT_TRUE(Soak({.mode = "devices", .matches = 1, .seed = c.seed, .faults = c.faults}, output)) << output.str();
  }
}

// Without faults every board must be right before each turn message puts it right; with them, after.
TEST(Soaking, OnlineWithStrangers) {
  ExpectClean("random", false);
  ExpectClean("random");
}
TEST(Soaking, OnlineWithFriends) {
  ExpectClean("private", false);
  ExpectClean("private");
}

// Matches in which the soak once went wrong, with faults. In the first two a player thought of skipping before the
// server had handed out the first turn; in the next three the server restarted after the referee had ended the match,
// whose fees stay spent and whose prize stays paid; in the last it restarted while a game that had just come back was
// saving its records to the cloud.
TEST(Soaking, OnlineMatchesThatOnceWentWrong) {
  const struct {
    const char* mode;
    std::uint64_t seed;
  } cases[] = {{"random", 20012}, {"random", 20199}, {"random", 20162},
               {"random", 20506}, {"random", 21084}, {"private", 40577}};
  for (const auto& c : cases) {
    std::ostringstream output;
    EXPECT_TRUE(Soak({.mode = c.mode, .matches = 1, .seed = c.seed, .faults = true}, output)) << output.str();
  }
}

}  // namespace
}  // namespace kestrune::sim
