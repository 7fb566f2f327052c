/*
 * Plays matches against the referee through the messages that devices send and hear. Tell and Ask
 * carry a player's action in, Pass moves the clock on, and Take returns what a device has heard
 * since. A random match goes through countdown, closing and room block, and its first turn waits
 * until each player's device has reported a level. Several tests then compare the messages with
 * State(), the coin balances and the database.
 */
#include "server/referee/ludo_referee.h"

#include "referee_test.h"
#include "wire/leaderboards.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Seats carry the colour counted from 1, so Red is 1 and Yellow 3, and 0 stands for no colour
// picked in a private lobby. A skip message counts from 0 instead.
int Team(const Json& seat) { return seat["color"]; }

std::vector<int> Colours(const Json& message) {
  std::vector<int> colours;
  for (const Json& seat : message["playerdata"]) colours.push_back(Team(seat));
  return colours;
}

// Returns a reference into the message, so the message must outlive it. A missing player throws,
// which fails the test at once.
const Json& SeatOf(const Json& message, const std::string& id) {
  for (const Json& seat : message["playerdata"]) {
    if (seat["playerid"] == id) return seat;
  }
  throw std::out_of_range("no seat " + id);
}

class Referee : public RefereeTest {
 protected:
  // Still answers for a player who has been kicked, which the test of the fourth skip relies on.
  std::string Id(UserId user) const { return TheRoom().ParticipantId(user); }
  std::int64_t Coins(UserId user) { return server::CoinsOf(*this, user); }
};

TEST_F(Referee, ARandomRoomCountsDownThenClosesOnceAndTakesTheFees) {
  const Json room = Random(ann);
  EXPECT_THAT(Take(ann, ToDevice::kAddPlayer), ElementsAre(testing::_));
  Join(bob, room);
  Join(cy, room);
  const std::vector<Json> seated = Take(ann, ToDevice::kAddPlayer);
  // One message for each of the two joins, and the later one lists all three seats.
  ASSERT_THAT(seated, SizeIs(2));
  EXPECT_THAT(seated.back()["playerdata"], SizeIs(3));
  EXPECT_EQ(seated.back()["gameroom"]["currentcountdown"], server::Lobby::kCountdownSeconds);
  EXPECT_EQ(seated.back()["playerdata"][0]["isowner"], true);
  EXPECT_EQ(seated.back()["playerdata"][1]["isbot"], false);

  // Cy leaves before the room closes, so the fees taken later must not touch his coins.
  Ask(cy, "room.leave", {{"room", room["id"]}});
  const std::vector<Json> after_leave = Take(ann);
  ASSERT_THAT(after_leave, SizeIs(2));
  EXPECT_EQ(after_leave[0]["tip"], static_cast<int>(ToDevice::kRemovePlayer));
  EXPECT_THAT(after_leave[0]["playerdata"], SizeIs(2));
  EXPECT_EQ(after_leave[1]["tip"], static_cast<int>(ToDevice::kAddPlayer));

  // Stops one step short of the countdown, so the next step alone must close the room.
  Pass(server::Lobby::kCountdownSeconds - kStep);
  EXPECT_THAT(Take(ann), IsEmpty());
  Pass(kStep);
  EXPECT_THAT(Take(ann, ToDevice::kMatchmakingStop), SizeIs(1));
  EXPECT_THROW(Join(dee, room), wire::Refusal) << "nobody comes in once the room is closing";
  Pass(server::Lobby::kClosingSeconds);
  const std::vector<Json> block = Take(ann, ToDevice::kRoomBlock);
  ASSERT_THAT(block, SizeIs(1));
  EXPECT_THAT(Colours(block[0]), ElementsAre(1, 3)) << "two players face each other";
  EXPECT_EQ(Coins(ann), settings_.opening_balance - settings_.entry_fee);
  EXPECT_EQ(Coins(bob), settings_.opening_balance - settings_.entry_fee);
  EXPECT_EQ(Coins(cy), settings_.opening_balance);

  // Drops what Bob has heard so far, so that the check below sees only what Ann's messages cause.
  Take(bob);
  Tell(ann, ToReferee::kStateRequest);
  // A device's first level report marks it as ready. Ann is ready from here on, and Bob only once
  // he sends his own.
  Tell(ann, ToReferee::kLevel, {{"level", 7}});
  Pass(kStep);
  EXPECT_THAT(Take(bob), IsEmpty()) << "a device that is not ready may still be in its menu";
  EXPECT_EQ(SeatOf(Take(ann, ToDevice::kGameUpdate).back(), Id(ann))["level"], 7);
  EXPECT_THAT(Take(ann, ToDevice::kWhoseTurn), IsEmpty()) << "not before everybody is ready";
  Tell(bob, ToReferee::kLevel, {{"level", 2}});
  EXPECT_EQ(SeatOf(Take(ann, ToDevice::kGameUpdate).back(), Id(bob))["level"], 2) << "the ready learn it at once";
  Pass(kStep);
  const std::vector<Json> turn = Take(bob, ToDevice::kWhoseTurn);
  ASSERT_THAT(turn, SizeIs(1));
  EXPECT_EQ(turn[0]["gameroom"]["turnbycolor"], 1);
  EXPECT_EQ(turn[0]["gameroom"]["currentcountdown"], server::kTurnSeconds);
  EXPECT_EQ(turn[0]["gameroom"]["isdoubleturn"], false);
  const Json& seat = SeatOf(turn[0], Id(bob));
  // A token in base is sent as 39, because 0 is already its first square on the ring. An empty
  // power-up slot is -1.
  EXPECT_EQ(seat["playertokenindex"], Json::array({39, 39, 39, 39}));
  EXPECT_EQ(seat["powerupslots"], Json::array({-1, -1, -1}));
  EXPECT_EQ(seat["tokenFrozen"], Json::array({false, false, false, false}));
}

TEST_F(Referee, OnlyTheConfiguredFeeMakesARandomMatch) {
  EXPECT_THROW(Create(ann, *wire::match::RandomVariant(settings_.entry_fee + 50)), wire::Refusal);
  EXPECT_THROW(Ask(ann, "room.create", {{"variant", wire::match::kPrivateVariant}, {"size", 6}}), wire::Refusal);
  EXPECT_THROW(Ask(ann, "room.create",
                   {{"variant", *wire::match::RandomVariant(settings_.entry_fee)}, {"size", 4}, {"automatch", false}}),
               wire::Refusal)
      << "friends could pay each other's prizes";
  // This variant is accepted as a room but gets no referee, so referee() is null for it.
  Create(ann, 7);
  EXPECT_EQ(TheRoom().referee(), nullptr) << "a room of another game";
}

TEST_F(Referee, AlonePlayerWaitsForTheCountdownThenPlaysTheServersOwnPlayerToTheEnd) {
  Random(ann);
  // Nobody else joined, so the end of the countdown fills the second seat with a bot.
  Pass(server::Lobby::kCountdownSeconds);
  const std::vector<Json> seats = Take(ann, ToDevice::kAddPlayer);
  ASSERT_THAT(seats.back()["playerdata"], SizeIs(2));
  EXPECT_EQ(seats.back()["playerdata"][1]["isbot"], true);
  Pass(server::Lobby::kClosingSeconds);
  // Makes Ann ready, and the first turn can begin: the bot sends no level.
  Tell(ann, ToReferee::kLevel, {{"level", 1}});

  // Ann plays as a device does: she rolls in each of her turns, takes the first token offered, and uses whatever
  // power-up she holds on the first target she sees.
  const std::string me = Id(ann);
  int turns = 0, echoed = 0, echoed_this_turn = 0, game_overs = 0, previous_tip = 0;
  // Each flag holds an effect still owed: yellow_frozen from Ann's type 2 until Yellow's seat
  // stops showing isFreeze, and double_pending from her type 0 until the repeated turn arrives.
  bool yellow_frozen = false, double_pending = false;
  std::map<int, int> kinds;  // Of the power-ups that she used.
  int grants = 0, captures = 0, choices = 0, sixes = 0, victims = 0;
  // Holds just the slot that Ann last played from, so that the echo can be checked to show it
  // empty.
  Json slots_before;
  // The bound turns a match that gets stuck into a failed assertion below instead of an endless
  // loop.
  for (int step = 0; step < 400'000 && game_overs == 0; ++step) {
    Pass(kStep);
    // Walks over a finished list: whatever Ann's answers cause is heard in a later step.
    for (const Json& message : Take(ann)) {
      const int tip = message["tip"];
      const Json& room = message["gameroom"];
      const bool mine = room["turnbycolor"] == 1;
      if (tip == static_cast<int>(ToDevice::kPowerUpGrant)) {
        ++grants;
        EXPECT_GE(message["slotindex"], 0);
        EXPECT_THAT(Json::array({0, 2, 4, 7}), testing::Contains(message["poweruptype"]));
      }
      // Adds 1 for a six that Ann rolled and 0 otherwise. The sum is compared with the leaderboard
      // at the end.
      if (tip == static_cast<int>(ToDevice::kDice)) sixes += mine && room["dicenumber"] == 6;
      if (tip == static_cast<int>(ToDevice::kSelectToken)) {
        // captures counts moves by either player that took something, while victims counts the
        // tokens that Ann took. One move of hers that takes two tokens adds 1 and 2.
        captures += !room["cutVictimColors"].empty();
        if (room["cutKillerColor"] == 1) victims += static_cast<int>(room["cutVictimColors"].size());
        // The two lists run in parallel: entry i of each describes the same captured token.
        EXPECT_EQ(room["cutVictimColors"].size(), room["cutVictimTokens"].size());
        EXPECT_THAT(previous_tip,
                    testing::AnyOf(static_cast<int>(ToDevice::kDice), static_cast<int>(ToDevice::kChooseToken),
                                   static_cast<int>(ToDevice::kPowerUpGrant)));
      }
      // The referee's echo is the proof that a power-up was accepted. The duplicate sent further
      // down must not produce one.
      if (tip == static_cast<int>(ToDevice::kPowerUp) && message["senderid"] == me) {
        ++echoed;
        EXPECT_EQ(++echoed_this_turn, 1) << "one power-up a turn";
        const Json& seat = SeatOf(message, me);
        EXPECT_EQ(seat["powerupslots"][slots_before["slot"].get<int>()], -1);
        ++kinds[seat["current_powerup_index"].get<int>()];
        yellow_frozen |= seat["current_powerup_index"] == 2;
        double_pending |= seat["current_powerup_index"] == 0;
      }
      if (tip == static_cast<int>(ToDevice::kWhoseTurn)) {
        const auto yellow = std::ranges::find(message["playerdata"], 3, Team);
        if (yellow_frozen) {
          EXPECT_TRUE(mine) << "a frozen home loses its next turn";
          // Keeps expecting Ann's turns for as long as the seat is still shown frozen.
          yellow_frozen = (*yellow)["isFreeze"] == true;
        }
        if (mine && room["isdoubleturn"] == true) {
          // exchange clears the flag while checking it, so a second repeat from the same power-up
          // would fail.
          EXPECT_TRUE(std::exchange(double_pending, false)) << "only a Double Roll repeats a turn";
        } else if (!mine) {
          EXPECT_FALSE(double_pending) << "a Double Roll repeats the turn before it passes";
        }
      }
      if (tip == static_cast<int>(ToDevice::kGameOver)) ++game_overs;
      // A power-up turn begins with another colour, or with a Double Roll's repeat.
      if (tip == static_cast<int>(ToDevice::kWhoseTurn) && (!mine || room["isdoubleturn"] == true))
        echoed_this_turn = 0;
      if (tip == static_cast<int>(ToDevice::kWhoseTurn) && mine) {
        ++turns;
        const Json& seat = SeatOf(message, me);
        for (int slot = 0; slot < 3; ++slot) {
          const int type = seat["powerupslots"][slot];
          if (type < 0) continue;
          int team = -1, token = -1;
          // Type 4 goes on one of Ann's own tokens and type 7 on an opponent's; both need a token
          // on the ring.
          if (type == 4 || type == 7) {
            for (const Json& other : message["playerdata"]) {
              for (int t = 0; t < 4; ++t) {
                const int count = other["playertokenindex"][t];
                const bool own = other["playerid"] == me;
                // A count up to 34 leaves out the home column and also the 39 of a token in base.
                // The loops run on after a match, so the last fitting token becomes the target.
                if (count <= 34 && own == (type == 4) && !other["tokenFrozen"][t].get<bool>())
                  std::tie(team, token) = std::pair(Team(other), t);
              }
            }
            // Without a target this slot stays full, and the next one is tried.
            if (token < 0) continue;
          }
          // Aims at Yellow's whole home, so the token stays -1.
          if (type == 2) team = 3;
          slots_before = {{"slot", slot}};
          Tell(ann, ToReferee::kPowerUp,
               {{"slotindex", slot}, {"powerup", type}, {"targetteamid", team}, {"targettokenid", token}});
          // The second in one turn is refused.
          Tell(ann, ToReferee::kPowerUp,
               {{"slotindex", slot}, {"powerup", type}, {"targetteamid", team}, {"targettokenid", token}});
          // Leaves after one power-up, since a turn allows no second.
          break;
        }
        // Comes after the power-up, which has to be used before the roll. The 0 only asks for a
        // roll; the number arrives in the kDice message.
        Tell(ann, ToReferee::kDice, {{"dicenumber", 0}});
      }
      if (tip == static_cast<int>(ToDevice::kChooseToken) && mine) {
        ++choices;
        const Json& active = SeatOf(message, me)["playertokenactive"];
        for (int t = 0; t < 4; ++t) {
          // Active tokens are marked 1, and any one of them is a legal answer; she takes the
          // lowest.
          if (active[t] == 1) {
            Tell(ann, ToReferee::kToken, {{"token", t}});
            break;
          }
        }
      }
      previous_tip = tip;
    }
  }
  ASSERT_EQ(game_overs, 1);
  EXPECT_GT(echoed, 0);
  for (const int kind : {0, 2, 4, 7}) EXPECT_GT(kinds[kind], 0) << kind;
  EXPECT_GT(turns, 10);
  EXPECT_GT(grants, 0);
  EXPECT_GT(captures, 0);
  EXPECT_GT(choices, 0);
  // heard keeps messages that Take has already returned, so the last one is still the game over.
  const Json& over = heard[ann].messages.back()["gameroom"];
  const bool won = over["winnercolor"][0] == 1;
  // The winner gets both fees, the bot's share included. With a win Ann ends one fee above her
  // opening balance, with a loss one fee below.
  const std::int64_t prize = won ? 2 * settings_.entry_fee : 0;
  EXPECT_EQ(over["winneramount"], prize);
  EXPECT_EQ(Coins(ann), settings_.opening_balance - settings_.entry_fee + prize);
  EXPECT_EQ(State().phase, server::Phase::kOver);
  for (const Colour colour : {Colour::kRed, Colour::kYellow}) {
    int home = 0;
    for (int t = 0; t < 4; ++t) home += State().piece(colour, t).state == TokenState::FinalState;
    // Checks both directions: the winner has all four tokens home, and the other player does not.
    EXPECT_EQ(home == 4, State().winner == colour);
  }
  Pass(10);
  EXPECT_THAT(Take(ann), IsEmpty()) << "nothing after the end";

  // Her device reports its own scores, and the leaderboards keep no more than the referee saw her earn.
  const int earned[] = {sixes, victims, won ? 1 : 0};
  EXPECT_GT(sixes, 0);
  for (std::size_t board = 0; board < std::size(earned); ++board) {
    const std::string id(wire::kLeaderboards[board].id);
    // Claims the largest possible score, so what is stored shows the referee's limit and not her
    // claim.
    Ask(ann, "score.submit", {{"board", id}, {"score", std::numeric_limits<std::int64_t>::max()}, {"tag", ""}});
    EXPECT_EQ(database().First("SELECT MAX(score) FROM scores WHERE board = ? AND user = ?", id, ann)->Whole(0),
              earned[board])
        << id;
  }
  // The points reach the earned_points table at a tick, so the row is read only after one.
  leaderboards_->Tick();
  EXPECT_EQ(database()
                .First("SELECT points FROM earned_points WHERE user = ? AND board = ?", ann,
                       std::string(wire::kLeaderboards[0].id))
                ->Whole(0),
            sixes)
      << "written down at the tick";
}

TEST_F(Referee, TheClockSkipsIdleTurnsAndTheFourthSkipKicksAndLosesTheMatch) {
  StartRandomMatch();
  // Drops the messages of the start, so that each later Take holds a single turn.
  Take(bob);
  // Nobody rolls: Red, Yellow, Red, Yellow, Red, Yellow, and Red's fourth skip.
  std::vector<int> skips;
  // Past the turn's time but inside the allowance for late taps, so the turn must not have moved
  // on yet.
  Pass(server::kTurnSeconds + kStep);
  EXPECT_THAT(Take(bob, ToDevice::kWhoseTurn), IsEmpty()) << "a tap that left in the turn's last moment is in time";
  Pass(server::TurnFlow::kLateTapSeconds);
  const std::vector<Json> first = Take(bob, ToDevice::kWhoseTurn);
  ASSERT_THAT(first, SizeIs(1));
  skips.push_back(SeatOf(first[0], Id(ann))["skip"]);
  // Ann's first skip is already recorded, so odd rounds are Bob's and even ones Ann's.
  for (int turn = 1; turn < 6; ++turn) {
    Pass(server::kTurnSeconds + server::TurnFlow::kLateTapSeconds + kStep);
    const std::vector<Json> turns = Take(bob, ToDevice::kWhoseTurn);
    ASSERT_THAT(turns, SizeIs(1)) << turn;
    skips.push_back(SeatOf(turns[0], Id(turn % 2 == 0 ? ann : bob))["skip"]);
  }
  EXPECT_THAT(skips, ElementsAre(1, 1, 2, 2, 3, 3));
  // Ann's fourth skip. She is kicked, and since only Bob is left, the match ends in the same step.
  Pass(server::kTurnSeconds + server::TurnFlow::kLateTapSeconds + kStep);
  const std::vector<Json> over = Take(bob);
  ASSERT_THAT(over, SizeIs(2));
  EXPECT_EQ(over[0]["tip"], static_cast<int>(ToDevice::kKick));
  EXPECT_EQ(over[0]["senderid"], Id(ann));
  EXPECT_EQ(heard[ann].news.back(), "kicked");
  EXPECT_FALSE(TheRoom().Has(ann));
  EXPECT_EQ(over[1]["tip"], static_cast<int>(ToDevice::kGameOver));
  EXPECT_EQ(over[1]["gameroom"]["winnerplayerid"][0], Id(bob));
  EXPECT_EQ(over[1]["gameroom"]["winnercolor"][0], 3);
  EXPECT_EQ(over[1]["gameroom"]["winneramount"], 2 * settings_.entry_fee);
  // Bob paid one fee and won two: opening - fee + 2 * fee = opening + fee.
  EXPECT_EQ(Coins(bob), settings_.opening_balance + settings_.entry_fee);
  EXPECT_EQ(Coins(ann), settings_.opening_balance - settings_.entry_fee);
}

TEST_F(Referee, AGivenUpTurnCountsAsASkipAndALeaverIsSentToBaseAndLoses) {
  StartRandomMatch();
  // Here 0 is Red's own index, not a missing colour.
  Tell(ann, ToReferee::kSkip, {{"color", 0}});
  const std::vector<Json> turn = Take(bob, ToDevice::kWhoseTurn);
  // The opening turn, which Bob had not taken yet, and the one that follows Ann's skip.
  ASSERT_THAT(turn, SizeIs(2));
  EXPECT_EQ(turn[1]["gameroom"]["turnbycolor"], 3);
  EXPECT_EQ(SeatOf(turn[1], Id(ann))["skip"], 1);

  Ask(bob, "room.leave", {{"room", RoomId()}});
  // The seat stays in the match, marked as absent, so seats[1] is still Yellow.
  EXPECT_EQ(State().seats[1].present, false);
  EXPECT_EQ(State().piece(Colour::kYellow, 0).in_base(), true);
  const std::vector<Json> over = Take(ann, ToDevice::kGameOver);
  ASSERT_THAT(over, SizeIs(1));
  EXPECT_EQ(over[0]["gameroom"]["winnercolor"][0], 1);
  EXPECT_EQ(Coins(ann), settings_.opening_balance + settings_.entry_fee);
}

TEST_F(Referee, RefusesWhatThePlayerOnTurnMayNotDoAndWhatOthersMayNotDoAtAll) {
  StartRandomMatch();
  const std::string too_long(server::LudoReferee::kMostChatCharacters + 1, 'a');
  // Each row has to be dropped without a trace: no message to either player, and no change of
  // phase, turn or skips.
  const std::pair<UserId, Json> refused[] = {
      {bob, {{"tip", 2}}},  // Not Yellow's turn.
      {bob, {{"tip", 13}, {"color", 2}}},
      {ann, {{"tip", 13}, {"color", 1}}},  // Red's colour index is 0.
      {ann, {{"tip", 3}, {"token", 0}}},   // Nothing to choose yet.
      {ann, {{"tip", 2.5}}},
      {ann, {{"tip", "2"}}},
      {ann, {{"tip", 10}, {"slotindex", 0}, {"powerup", 0}, {"targetteamid", -1}, {"targettokenid", -1}}},
      {ann, {{"tip", 5}, {"chatmessage", too_long}}},
      {ann, {{"tip", 5}, {"chatmessage", 7}}},
      {ann, {{"tip", 11}, {"emoji", 17}, {"emojito", ""}}},
      {ann, {{"tip", 11}, {"emoji", 3}}},
      {ann, {{"tip", 1}, {"color", 2}}},  // Colours are picked in a private lobby only.
      {ann, {{"tip", 9}}},
  };
  // Both are emptied first, since any message left over would look like an answer to a refused
  // one.
  Take(ann);
  Take(bob);
  // A copy, so it keeps the values from before the refused messages.
  const server::MatchState before = State();
  for (const auto& [user, message] : refused) {
    Tell(user, ToReferee(0), message);
    Pass(kStep);
    EXPECT_THAT(Take(ann), IsEmpty()) << message;
    EXPECT_THAT(Take(bob), IsEmpty()) << message;
  }
  // Sent as raw text, to reach the parser with no JSON, JSON that is no object, an object cut
  // short, and nothing.
  for (const char* text : {"not JSON", "[2]", "{\"tip\": 2", ""}) {
    SendText(ann, text);
    EXPECT_THAT(Take(bob), IsEmpty()) << text;
  }
  EXPECT_EQ(State().phase, before.phase);
  EXPECT_EQ(State().turn, before.turn);
  EXPECT_EQ(State().seats[0].skips, 0);

  // Quotes and a character of several bytes must come back exactly as sent.
  const std::string line = "Good \"luck\" 🎲";
  Tell(ann, ToReferee::kChat, {{"chatmessage", line}});
  Tell(ann, ToReferee::kGift, {{"emoji", 16}, {"emojito", Id(bob)}});
  for (const UserId user : {ann, bob}) {
    const std::vector<Json> echoes = Take(user);
    ASSERT_THAT(echoes, SizeIs(2)) << "to the sender too";
    EXPECT_EQ(echoes[0]["senderid"], Id(ann));
    EXPECT_EQ(SeatOf(echoes[0], Id(ann))["chatmessage"], line);
    EXPECT_EQ(SeatOf(echoes[1], Id(ann))["emojito"], Id(bob));
  }

  // A seat cannot keep the whole room busy: each kind comes at most as often as a device allows it.
  for (int flood = 0; flood < 20; ++flood) {
    Tell(ann, ToReferee::kChat, {{"chatmessage", line}});
    Tell(ann, ToReferee::kGift, {{"emoji", 1}, {"emojito", Id(bob)}});
  }
  EXPECT_THAT(Take(bob), IsEmpty());
  // One wait is long enough for both kinds, so the next chat and the next gift get through.
  Pass(server::LudoReferee::kGiftEvery);
  Tell(ann, ToReferee::kChat, {{"chatmessage", line}});
  Tell(ann, ToReferee::kGift, {{"emoji", 1}, {"emojito", Id(bob)}});
  EXPECT_THAT(Take(bob), SizeIs(2));
}

TEST_F(Referee, AnswersABurstOfStateRequestsOnceTheMoveIsShown) {
  StartRandomMatch();
  Take(ann);
  Take(bob);
  Tell(ann, ToReferee::kDice, {{"dicenumber", 0}});
  // Asked while the roll is still being shown. The three requests are held back and share one
  // answer.
  for (int ask = 0; ask < 3; ++ask) Tell(ann, ToReferee::kStateRequest);
  Pass(kStep);
  EXPECT_THAT(Take(ann, ToDevice::kGameUpdate), IsEmpty());
  // Covers both results of a first roll: no move at all, or a six that brings a token one square
  // out of base.
  Pass(server::TurnFlow::kNoMoveSeconds + server::TurnFlow::kMarginSeconds + server::TurnFlow::kDiceSeconds +
       server::TurnFlow::kSquareSeconds);
  const std::vector<Json> answer = Take(ann);
  ASSERT_THAT(answer, SizeIs(3));
  EXPECT_EQ(answer[0]["tip"], static_cast<int>(ToDevice::kWhoseTurn)) << "the next turn, to everyone";
  EXPECT_EQ(answer[1]["tip"], static_cast<int>(ToDevice::kGameUpdate));
  EXPECT_EQ(answer[2]["tip"], static_cast<int>(ToDevice::kWhoseTurn)) << "and the turn so far to the one who asked";
  EXPECT_THAT(Take(bob, ToDevice::kGameUpdate), IsEmpty());
}

TEST_F(Referee, APrivateRoomSettlesColourClashesAndStartsForItsOwnerWithoutFees) {
  const Json room = Create(ann, wire::match::kPrivateVariant);
  // Ann is still alone, so this start has no effect and the others can join afterwards.
  Tell(ann, ToReferee::kStart);
  Join(bob, room);
  Join(cy, room);
  Tell(ann, ToReferee::kColour, {{"color", 2}});
  Tell(bob, ToReferee::kColour, {{"color", 2}});
  Tell(cy, ToReferee::kColour, {{"color", 4}});
  Tell(cy, ToReferee::kColour, {{"color", 1}});  // Too soon after the last pick.
  Pass(server::LudoReferee::kColourPickEvery);
  // Picking 0 gives the colour back, so Cy ends without one.
  Tell(cy, ToReferee::kColour, {{"color", 0}});
  const std::vector<Json> picks = Take(bob, ToDevice::kColour);
  // Four of the five picks are heard. Bob's clash is answered too, but leaves him at 0.
  ASSERT_THAT(picks, SizeIs(4));
  EXPECT_THAT(Colours(picks[1]), ElementsAre(2, 0, 0)) << "the colour stays with the first to take it";
  EXPECT_THAT(Colours(picks[2]), ElementsAre(2, 0, 4));
  EXPECT_THAT(Colours(picks[3]), ElementsAre(2, 0, 0));

  Tell(bob, ToReferee::kStart);
  Pass(server::Lobby::kCountdownSeconds + server::Lobby::kClosingSeconds);
  EXPECT_THAT(Take(bob, ToDevice::kMatchmakingStop), IsEmpty()) << "only the owner starts it, and it has no countdown";
  Tell(ann, ToReferee::kStart);
  Pass(server::Lobby::kClosingSeconds);
  const std::vector<Json> block = Take(cy, ToDevice::kRoomBlock);
  ASSERT_THAT(block, SizeIs(1));
  // Ann keeps her 2; Bob and Cy hold no colour and get the free ones 1 and 3 in seat order.
  EXPECT_THAT(Colours(block[0]), ElementsAre(2, 1, 3));
  EXPECT_EQ(Coins(ann), settings_.opening_balance);
}

TEST_F(Referee, AFullPrivateRoomStillWaitsForItsOwner) {
  const Json room = Create(ann, wire::match::kPrivateVariant);
  for (const UserId user : {bob, cy, dee}) Join(user, room);
  Pass(server::Lobby::kCountdownSeconds + server::Lobby::kClosingSeconds);
  EXPECT_THAT(Take(ann, ToDevice::kMatchmakingStop), IsEmpty());
  // Still accepted after the clock has run on, because the full room has not begun to close.
  Tell(dee, ToReferee::kColour, {{"color", 3}});
  EXPECT_THAT(Take(dee, ToDevice::kColour), SizeIs(1)) << "the last to come picks a colour";
  Tell(ann, ToReferee::kStart);
  Pass(server::Lobby::kClosingSeconds + kStep);
  const std::vector<Json> block = Take(ann, ToDevice::kRoomBlock);
  ASSERT_THAT(block, SizeIs(1));
  // Dee's pick of 3 is kept, and the others fill the gaps in seat order: 1, 2, then 4.
  EXPECT_THAT(Colours(block[0]), ElementsAre(1, 2, 4, 3));
}

TEST_F(Referee, APlayerShortOfTheFeePaysNothingAndARestartRefundsAMatchItCutOff) {
  // Leaves Bob one coin short: opening - (opening - fee + 1) = fee - 1. The match starts anyway,
  // and his balance stays as it is.
  server::ChangeCoins(*this, bob, -(settings_.opening_balance - settings_.entry_fee + 1));
  StartRandomMatch();
  EXPECT_EQ(Coins(ann), settings_.opening_balance - settings_.entry_fee);
  EXPECT_EQ(Coins(bob), settings_.entry_fee - 1);

  // Building a ledger on the same database acts as the restart: it pays back the fees of matches
  // that were never settled.
  server::FeeLedger after_restart(*this);
  EXPECT_EQ(Coins(ann), settings_.opening_balance);
  EXPECT_EQ(Coins(bob), settings_.entry_fee - 1);
  server::FeeLedger again(*this);
  EXPECT_EQ(Coins(ann), settings_.opening_balance) << "refunded once";

  // Each call is made twice, because a fee or prize counts once for a match and a player however
  // often it is asked for.
  after_restart.TakeFee("done", ann, settings_.entry_fee);
  after_restart.TakeFee("done", ann, settings_.entry_fee);
  after_restart.PayPrize("done", ann, 3);
  after_restart.PayPrize("done", ann, 3);
  // Marks the match as finished, so the next ledger finds nothing to refund: opening - fee + 3
  // remains.
  after_restart.Settle("done");
  server::FeeLedger later(*this);
  EXPECT_EQ(Coins(ann), settings_.opening_balance - settings_.entry_fee + 3) << "each once, and nothing back";
}

TEST_F(Referee, AFullRandomRoomClosesAtOnceWithEveryColour) {
  const Json room = Random(ann);
  for (const UserId user : {bob, cy, dee}) Join(user, room);
  // No time has passed since the fourth join, so filling the room is itself what closes it.
  EXPECT_THAT(Take(ann, ToDevice::kMatchmakingStop), SizeIs(1));
  Pass(server::Lobby::kClosingSeconds + kStep);
  const std::vector<Json> block = Take(dee, ToDevice::kRoomBlock);
  ASSERT_THAT(block, SizeIs(1));
  EXPECT_THAT(Colours(block[0]), ElementsAre(1, 2, 3, 4));
}

TEST_F(Referee, HoldsADroppedSeatForItsTimeAndThenTheOtherWins) {
  StartRandomMatch();
  rooms.OnOffline(ann);
  // One second before the seat is given up: the match must still be running.
  Pass(server::Room::kSeatHeldSeconds - 1);
  EXPECT_THAT(Take(bob, ToDevice::kGameOver), IsEmpty());
  EXPECT_EQ(State().seats[0].skips, 1) << "its turn ran out meanwhile";
  Pass(1 + kStep);
  const std::vector<Json> over = Take(bob, ToDevice::kGameOver);
  ASSERT_THAT(over, SizeIs(1));
  EXPECT_EQ(over[0]["gameroom"]["winnercolor"][0], 3);
}

// A clean stop comes between two ticks, and a point earned just before it still counts afterwards.
TEST_F(Referee, PointsNotYetWrittenAreWrittenWhenTheServerStops) {
  // Counts one point, and the next line two, as the pairs below expect for boards 0 and 1.
  earned_->Count(ann, server::Earned::kSix);
  earned_->Count(ann, server::Earned::kCapture, 2);
  // Destroying the leaderboards without a tick must write the points still waiting.
  leaderboards_.reset();
  for (const auto& [board, points] : {std::pair(0, 1), std::pair(1, 2)}) {
    const auto row = database().First("SELECT points FROM earned_points WHERE user = ? AND board = ?", ann,
                                      std::string(wire::kLeaderboards.at(board).id));
    // A missing row reads as 0, so lost points show up as a plain mismatch.
    EXPECT_EQ(row ? row->Whole(0) : 0, points) << board;
  }
}

}  // namespace
}  // namespace kestrune
