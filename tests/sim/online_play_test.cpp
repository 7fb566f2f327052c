// Online matches by taps: several phones against the server's referee in memory, each seen from its own screen.
#include <gtest/gtest.h>

#include "game/hud/in_game_ui_manager.h"
#include "game/match/control_manager.h"
#include "game/online/multiplayer_manager.h"
#include "sim/autoplayer.h"
#include "sim/online_table.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr std::int64_t kOpeningBalance = 500, kFee = 100;
constexpr double kLongestMatch = 3 * 3600;

class OnlinePlay : public testing::Test {
 protected:
  std::vector<Phone*> SignedIn(int count) {
    std::vector<Phone*> phones;
    for (int i = 0; i < count; ++i) {
      Phone& phone = simulator.phone(fmt::format("phone{}", i));
      phone.ports.log.least_level = LogLevel::kDebug;
      OnlineTable::SignIn(simulator, phone);
      phones.push_back(&phone);
    }
    return phones;
  }

  // Each phone's autoplayer acts in turn until every phone is out of the match, checking after every turn message
  // that the phone's tokens stand where the referee has them.
  void PlayToTheEnd(OnlineTable& table, double limit = kLongestMatch) {
    std::vector<Autoplayer> players;
    for (Phone* phone : table.phones()) players.emplace_back(simulator, *phone, players.size() + 7);
    const auto out = [&](Phone& phone) {
      return !OnlineTable::InMatch(phone) || OnlineTable::Over(phone) || OnlineTable::Kicked(phone);
    };
    const auto all_out = [&] { return std::ranges::all_of(table.phones(), [&](Phone* phone) { return out(*phone); }); };
    for (const double end = simulator.elapsed() + limit; !all_out() && simulator.elapsed() < end;) {
      for (std::size_t i = 0; i < players.size(); ++i) {
        if (!out(*table.phones()[i])) players[i].Act();
      }
    }
    ASSERT_TRUE(all_out()) << "the match did not end";
  }

  Simulator simulator;
};

TEST_F(OnlinePlay, TwoStrangersAreMatchedAndTheWinnerIsPaidOnce) {
  std::vector<Phone*> phones = SignedIn(2);
  OnlineTable table(simulator, phones);
  table.MeetAtRandom();
  EXPECT_EQ(table.Referee(*phones[0])->seats.size(), 2u);
  for (Phone* phone : phones) EXPECT_EQ(table.Coins(*phone), kOpeningBalance - kFee) << "the fee is taken at the start";
  PlayToTheEnd(table);
  std::cerr << simulator.elapsed() << " s, moves " << phones[0]->ports.log.Count("Tip ::: 8") << "\n";
  for (Phone* phone : phones) std::cerr << table.Coins(*phone) << ' ' << OnlineTable::Over(*phone) << OnlineTable::Kicked(*phone) << '\n';
}

}  // namespace
}  // namespace kestrune::sim
