// Online matches by taps: several phones against the server's referee in memory, each seen from its own screen.
#include <gmock/gmock.h>

#include "game/match/control_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"
#include "sim/autoplayer.h"
#include "sim/online_table.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

using testing::IsEmpty;

// Plays online matches from sign-in to payout and checks the outcome from several sides: the
// referee's seats, each account's coins and what the phones show. A test signs its phones in,
// seats them through OnlineTable, and lets Play give turns to an autoplayer for each phone that is
// to act. BackToTheMenu then takes a phone out through its results, after which the coins are
// compared. A WinnerWatch has to exist before the match ends, because it records only what it
// hears while subscribed.
constexpr std::int64_t kOpeningBalance = 500, kFee = 100;
constexpr double kLongestMatch = 3 * 3600;

std::vector<Phone*> SignedIn(Simulator& simulator, int count) {
  std::vector<Phone*> phones;
  for (int i = 0; i < count; ++i) {
    Phone& phone = simulator.phone(fmt::format("phone{}", i));
    phone.ports.log.least_level = LogLevel::kDebug;  // The turn messages are compared with the boards.
    OnlineTable::SignIn(simulator, phone);
    phones.push_back(&phone);
  }
  return phones;
}

// InMatch is asked first, so Over and Kicked are put only to a phone that still has a match.
bool Out(Phone& phone) {
  return !OnlineTable::InMatch(phone) || OnlineTable::Over(phone) || OnlineTable::Kicked(phone);
}

Colour MyColour(Phone& phone) {
  return phone.Inside([] { return Match().setup.myTeam; });
}

int Rolls(Phone& phone) { return phone.ports.log.Count("To the game server: {\"tip\":2,"); }

// The autoplayers of `players` act in turn until every phone is out of the match, `until` holds, or for `limit`.
// Phones not among them do nothing at all.
void Play(
    Simulator& simulator, const std::vector<Phone*>& players, double limit = kLongestMatch,
    const std::function<bool()>& until = [] { return false; }) {
  std::vector<Autoplayer> autoplayers;
  // The size is read before the new element goes in, so the autoplayers get 7, 8, 9 and so on: a
  // different number for each, and the same on each run.
  for (Phone* phone : players) autoplayers.emplace_back(simulator, *phone, autoplayers.size() + 7);
  // The limit is in simulated seconds, and this loop relies on Act to move that clock. Both
  // conditions are looked at between rounds, so once `until` holds the rest of the round is still
  // played.
  for (const double end = simulator.elapsed() + limit; simulator.elapsed() < end && !until();) {
    bool acted = false;
    for (std::size_t i = 0; i < players.size(); ++i) {
      if (Out(*players[i])) continue;
      autoplayers[i].Act();
      acted = true;
    }
    // With nobody left to act the simulated clock would stand still, and the loop would never
    // reach its end.
    if (!acted) return;
  }
}

// Each phone goes back to the menu through its results, as a player would.
void BackToTheMenu(Simulator& simulator, Phone& phone) {
  // A phone that has already left the match takes neither branch and just waits for the menu, as
  // after a server restart.
  if (OnlineTable::InMatch(phone) && OnlineTable::Kicked(phone)) {
    phone.Tap("KickPanel/Card/Menu");
  } else if (OnlineTable::InMatch(phone) && OnlineTable::Over(phone)) {
    simulator.Wait(4);
    if (phone.Sees("TAP TO CONTINUE")) phone.TapAt(Screen::kLayout / 2.f);
    simulator.Wait(2);
    phone.Tap("Results/Card/Menu");
  }
  Table(simulator, phone).WaitForMenu();
  simulator.Wait(3);
}

std::int64_t Shown(Phone& phone) {
  return phone.Inside([] { return Inventory::Coins(); });
}

// Who won, as each phone heard it from the server.
class WinnerWatch {
 public:
  // The callbacks hold `this`, so a watch must stay where it was built while its subscriptions
  // last. Each is made inside its phone, so that it listens to that phone's game and not to
  // another's.
  explicit WinnerWatch(const std::vector<Phone*>& phones) {
    for (Phone* phone : phones) {
      subscriptions_.push_back(phone->Inside([&] {
        return MultiplayerManager::OnGameOverOnline.Subscribe(
            [this](const WinnerData& winner) { heard.push_back(winner.WinnerColor); });
      }));
    }
  }
  std::vector<int> heard;

 private:
  // Declared after `heard`, so it is destroyed first and no callback is left to write into a list
  // that is gone.
  std::vector<Subscription> subscriptions_;
};

TEST(OnlinePlay, StrangersAreMatchedAndOnlyTheWinnerIsPaidTheFeesOfAll) {
  for (const int players : {1, 2, 4}) {
    SCOPED_TRACE(players);
    Simulator simulator({.seed = static_cast<std::uint64_t>(players)});
    const std::vector<Phone*> phones = SignedIn(simulator, players);
    OnlineTable table(simulator, phones);
    table.MeetAtRandom();
    // One alone is given the server's own player at the end of the lobby's countdown.
    const int seats = std::max(players, 2);
    ASSERT_EQ(table.Referee(*phones[0])->seats.size(), static_cast<std::size_t>(seats));
    EXPECT_EQ(std::ranges::count_if(table.Referee(*phones[0])->seats, &server::Seat::bot), seats - players);
    for (Phone* phone : phones) EXPECT_EQ(table.Coins(*phone), kOpeningBalance - kFee) << "the fee, at the start";

    const WinnerWatch winner(phones);
    Play(simulator, phones);
    const auto board = [](Phone& phone) { return phone.Inside([] { return Match().Pieces(); }); };
    for (Phone* phone : phones) {
      ASSERT_TRUE(Out(*phone));
      EXPECT_TRUE(OnlineTable::Kicked(*phone) || board(*phone) == board(*phones[0])) << "the boards end alike";
    }
    for (Phone* phone : phones)
      EXPECT_EQ(phone->ports.log.Count("not an http or https address"), 0) << "each picture is the player's own";
    ASSERT_FALSE(winner.heard.empty());
    EXPECT_THAT(winner.heard, testing::Each(winner.heard.front())) << "every phone hears of the same winner";
    for (Phone* phone : phones) {
      // Read before the phone leaves the match, because MyColour asks the match.
      const bool won = TeamNumber(MyColour(*phone)) == winner.heard.front();
      BackToTheMenu(simulator, *phone);
      // With four phones the winner ends at 500 - 100 + 400 = 800 and a loser at 400. A phone
      // alone that wins ends at 600, since the bot's seat counts for a fee too.
      const std::int64_t expected = kOpeningBalance - kFee + (won ? kFee * seats : 0);
      EXPECT_EQ(table.Coins(*phone), expected) << (won ? "the winner" : "a loser");
      EXPECT_EQ(Shown(*phone), expected) << "the game shows the wallet";
    }
  }
}

TEST(OnlinePlay, FriendsMeetByCodeSettleTheirColoursAndPlayForNoCoins) {
  Simulator simulator;
  const std::vector<Phone*> phones = SignedIn(simulator, 3);
  OnlineTable table(simulator, phones);
  // The second wants the first's colour, which stays with the first, and is given the first that is free.
  table.MeetByCode({Colour::kBlue, Colour::kBlue, Colour::kGreen});
  EXPECT_EQ(MyColour(*phones[0]), Colour::kBlue);
  EXPECT_EQ(MyColour(*phones[1]), Colour::kRed);
  EXPECT_EQ(MyColour(*phones[2]), Colour::kGreen);
  EXPECT_FALSE(table.Referee(*phones[0])->priced);

  Play(simulator, phones, 120);
  for (Phone* phone : phones) {
    EXPECT_GT(Rolls(*phone), 2);
    EXPECT_FALSE(Out(*phone));
    EXPECT_EQ(table.Coins(*phone), kOpeningBalance) << "a room of friends takes no fee";
  }
}

TEST(OnlinePlay, ChatAndGiftsReachTheOtherPhone) {
  Simulator simulator;
  const std::vector<Phone*> phones = SignedIn(simulator, 2);
  Phone &ann = *phones[0], &bob = *phones[1];
  OnlineTable table(simulator, phones);
  table.MeetAtRandom();
  simulator.Wait(2);

  ann.Tap("ChatButton");
  const std::string phrase = ann.Inside([] { return Scenes().Find("Phrase1")->Find("Text")->Get<Label>()->text(); });
  ann.Tap("Phrase1");
  simulator.Wait(0.5f);
  EXPECT_TRUE(bob.Sees(phrase)) << bob.DescribeScreen();

  std::vector<std::tuple<int, int, int>> gifts;
  // Listening starts on the receiving phone before the gift is sent. `gifts` is declared first
  // because it must outlive the callback.
  const Subscription heard = bob.Inside([&] {
    return MultiplayerManager::updateOnGift.Subscribe(
        [&](int from, int to, int emoji) { gifts.emplace_back(from, to, emoji); });
  });
  // Slot 2 of the array is the emoji numbered 3 on the button and in the message. With exactly one
  // owned, the count must drop to 0.
  ann.Inside([] { Inventory::Current().emojis[2].SetQuantity(1); });
  const Colour to = MyColour(bob);
  ann.Tap(ann.Inside([&] { return OnSeat(to, "Gift"); }));
  ann.Tap("Emoji3");
  simulator.Wait(0.5f);
  EXPECT_THAT(gifts, testing::ElementsAre(std::tuple(TeamNumber(MyColour(ann)), TeamNumber(to), 3)));
  EXPECT_EQ(ann.Inside([] { return Inventory::Current().emojis[2].Quantity(); }), 0) << "the gift is spent";
}

TEST(OnlinePlay, ALinkThatComesBackWithinTheSeatsTimePlaysOn) {
  Simulator simulator;
  const std::vector<Phone*> phones = SignedIn(simulator, 2);
  Phone& ann = *phones[0];
  OnlineTable table(simulator, phones);
  table.MeetAtRandom();
  Play(simulator, phones, 20);

  ann.uplink.up = false;
  // No autoplayer acts during the outage, so the other phone idles through these 30 seconds as
  // well.
  simulator.Wait(30);
  ann.uplink.up = true;
  ann.uplink.latency = 0.4;  // And slow from now on.
  // Taken after the outage, so that only later rolls count below.
  const int rolls = Rolls(ann);
  Play(simulator, phones, 120);
  EXPECT_TRUE(OnlineTable::InMatch(ann));
  EXPECT_GT(Rolls(ann), rolls + 2) << "the match goes on";
  EXPECT_THAT(table.Differences(ann), IsEmpty());
}

TEST(OnlinePlay, AnIdlerIsKickedALeaverLosesAndTheLastOneWinsTheFeesOfAll) {
  Simulator simulator;
  const std::vector<Phone*> phones = SignedIn(simulator, 3);
  Phone &ann = *phones[0], &bob = *phones[1], &cy = *phones[2];
  OnlineTable table(simulator, phones);
  table.MeetAtRandom();

  // Cy never taps: four turns run out, and the fourth puts Cy out of the match.
  Play(simulator, {&ann, &bob}, 600, [&] { return OnlineTable::Kicked(cy); });
  ASSERT_TRUE(OnlineTable::Kicked(cy));
  EXPECT_EQ(table.Referee(ann)->SeatOf(MyColour(cy))->skips, 4);
  EXPECT_TRUE(cy.Sees("kicked")) << cy.DescribeScreen();
  const WinnerWatch winner({&ann});
  for (const char* button : {"Pause", "Quit", "Leave"}) {
    bob.Tap(button);
    simulator.Wait(1);  // For the panel to come in.
  }
  simulator.WaitUntil(
      "the end", [&] { return OnlineTable::Over(ann); }, 60);
  ASSERT_THAT(winner.heard, testing::ElementsAre(TeamNumber(MyColour(ann))));
  EXPECT_TRUE(ann.Sees("Opponent Left - You Win!"));

  for (Phone* phone : phones) BackToTheMenu(simulator, *phone);
  // Ann ends at 500 - 100 + 300 = 700; the one who left and the one who was kicked stay at 400, as
  // neither gets the fee back.
  EXPECT_EQ(table.Coins(ann), kOpeningBalance - kFee + 3 * kFee);
  EXPECT_EQ(table.Coins(bob), kOpeningBalance - kFee);
  EXPECT_EQ(table.Coins(cy), kOpeningBalance - kFee);
}

TEST(OnlinePlay, AServerRestartEndsTheMatchAndGivesTheFeesBack) {
  Simulator simulator;
  const std::vector<Phone*> phones = SignedIn(simulator, 2);
  OnlineTable table(simulator, phones);
  table.MeetAtRandom();
  Play(simulator, phones, 20);
  simulator.network().RestartServer();
  for (Phone* phone : phones) {
    // Nothing is tapped here: each phone has to drop out of the match by itself, within 120
    // simulated seconds. The fee then comes back, so the balance is 500 again and not 400.
    simulator.WaitUntil(
        "the menu", [&] { return !OnlineTable::InMatch(*phone); }, 120);
    BackToTheMenu(simulator, *phone);
    EXPECT_EQ(table.Coins(*phone), kOpeningBalance);
    EXPECT_EQ(Shown(*phone), kOpeningBalance) << "the game shows the refund";
  }
}

}  // namespace
}  // namespace kestrune::sim
