/*
 * Plays the server's part in an online match by calling the board's hooks directly, then checks
 * tokens, dice, slots, lives and seats. A usual turn is Turn, Rolled, Moved and a Wait, because a
 * move is held back until its dice has settled and then takes time for every square. A further
 * turn message or a position cuts such waiting work short. Messages name a colour by its team
 * number, one more than its index: Red is 1, Green 2 and Yellow 3.
 */
#include "game/economy/daily_clock.h"
#include "game/match/board_layout.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/powerups/remote_power_ups.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

// Red is this device's, against Yellow. The hooks are called as the server's messages call them.
class OnlineBoardTest : public MatchTest {
 protected:
  // The seconds sent along with every turn, which become the timer's waitTime.
  static constexpr float kTurn = 15;

  void SetUp() override { BeginScripted(MatchMode::kRandom); }

  static OnlineBoard& Board() { return Match().online; }
  // The dice message.
  static void Rolled(Colour colour, int dice) {
    // The value goes in first, because the calls that settle the dice are told only the team and
    // not the number.
    Board().SetTurnValues(dice, TeamNumber(colour), kTurn);
    // Red's dice belongs to this device and is told to stop, while an opponent's dice has to be
    // rolled here for show.
    if (colour == kRed) {
      Board().StopDiceAniamtionAftxsec(TeamNumber(colour));
    } else {
      Board().DiceRollForOpponent(TeamNumber(colour));
    }
  }
  // The select message, with the kills that it announces.
  static void Moved(Colour colour, int dice, int token, const std::vector<std::pair<Colour, int>>& victims = {}) {
    // Values, then token, then the event: FireOnTokenChooseOrSelect is given none of them and must
    // find them already set. The captures follow, so that they attach to this move.
    Board().SetTurnValues(dice, TeamNumber(colour), kTurn);
    Board().SetMovedToken(token);
    Board().FireOnTokenChooseOrSelect(false);
    for (const auto& [victim, index] : victims)
      MultiplayerManager::onTokenCutEvent(TeamNumber(colour), token, TeamNumber(victim), index);
  }
  // One entry for each token: 1 offers it and 0 does not. The true passed on marks a choice to be
  // made, where Moved passes false for a choice already made.
  static void Offered(Colour colour, int dice, std::array<int, kTokensPerColour> tokens) {
    Board().SetTurnValues(dice, TeamNumber(colour), kTurn);
    Board().SetOfferedTokens(tokens);
    Board().FireOnTokenChooseOrSelect(true);
  }
  static void Turn(Colour colour, bool isdoubleturn = false) {
    MultiplayerManager::onWhoseTurnEvent(TeamNumber(colour), kTurn, isdoubleturn);
  }
  // Takes the colour's index, unlike the hooks above, which take its team number.
  static void Place(Colour colour, int token, int position) {
    Board().UpdateTokensPositionOnline(ColourIndex(colour), token, position);
  }
  // A heart counts as a life while it shows its own sprite; a lost one shows another.
  static int Lives(Colour colour) {
    return std::ranges::count_if(Match().seats.Of(colour).lives,
                                 [](const auto& heart) { return heart->shown_sprite() == heart->sprite(); });
  }
};

TEST_F(OnlineBoardTest, AMoveWaitsForTheDiceOfItsOwnRollAndCountsTheLocalSixes) {
  Place(kRed, 0, 5);
  Turn(kRed);
  phone.Tap("Seat0/Dice");
  Rolled(kRed, 3);
  Moved(kRed, 3, 0);
  // The dice needs about 0.3 seconds, so at 0.25 the token must still stand on 5.
  Wait(0.25f);
  EXPECT_EQ(CountOf(kRed, 0), 5) << "the dice still rolls";
  // Brings the total to 1.45 seconds, more than the 0.3 for the dice and 3 times 0.3 for the
  // squares, so the token has arrived at 5 + 3 = 8.
  Wait(1.2f);
  EXPECT_EQ(CountOf(kRed, 0), 8);
  EXPECT_EQ(Match().seats.Of(kRed).diceImage->shown_sprite(), Sprite("hud/die_3"));

  for (const Colour colour : {kRed, kYellow}) {
    Turn(colour);
    Rolled(colour, 6);
    Wait(0.35f);
  }
  // Both colours rolled a six, but only Red's adds to this device's total.
  EXPECT_EQ(Prefs().GetInt("TotalSixesOnline"), 1);
  EXPECT_EQ(Match().seats.Of(kYellow).diceImage->shown_sprite(), Sprite("hud/die_6"));
}

// The server sends the next turn once the dice, the walk, a capture and a grant card have had their time on every
// device, and that turn puts the tokens where they belong. So the board must have settled by then.
TEST_F(OnlineBoardTest, AMoveSettlesWithinTheTimeThatTheServerWaitsForIt) {
  // The allowance comes to 0.3 + 3 * 0.3 + 4.3 + 0.1 = 5.6 seconds. If an animation is made
  // longer, this test tells whether the board still settles before the next turn.
  constexpr Seconds kDice = 0.3f, kSquare = 0.3f, kCapture = 4.3f, kMargin = 0.1f;
  Place(kRed, 0, 5);
  Place(kYellow, 0, 1);
  Turn(kRed);
  phone.Tap("Seat0/Dice");
  Rolled(kRed, 3);
  // The grant comes before its move and is held until the walk reaches the power tile.
  ApplyRemoteGrant(TeamNumber(kRed), 0, static_cast<int>(PowerUpType::Shield));
  Moved(kRed, 3, 0, {{kYellow, 0}});
  Wait(kDice + 3 * kSquare + kCapture + kMargin);
  EXPECT_FALSE(Match().kills.iskilling() || Match().timer.isPowerUpAnimationPlaying());
  EXPECT_EQ(std::tuple(CountOf(kRed, 0), CountOf(kYellow, 0), Holder(kRed).SlotTypes()[0]),
            std::tuple(8, kBase, static_cast<int>(PowerUpType::Shield)));
  // The count changes before the picture does, so this also checks that the captured token has
  // finished travelling to its place in base.
  EXPECT_EQ(Match().Token(kYellow, 0).node().position(), Match().Token(kYellow, 0).body().target());
}

TEST_F(OnlineBoardTest, ATurnMessageCallsOffWhatIsLeftOfTheTurnBefore) {
  Place(kRed, 0, 5);
  Place(kRed, 1, 20);
  Place(kYellow, 0, 4);
  // Yellow's roll, its grant and its move, with a kill, arrive together with Red's turn.
  Turn(kYellow);
  Rolled(kYellow, 4);
  ApplyRemoteGrant(TeamNumber(kYellow), 0, static_cast<int>(PowerUpType::Shield));
  Moved(kYellow, 4, 0, {{kRed, 0}});
  Turn(kRed);
  Wait(0.5f);
  EXPECT_FALSE(Board().isDiceRolled) << "Yellow's dice was called off";
  Rolled(kRed, 2);
  Moved(kRed, 2, 1);
  Wait(6);
  // Yellow stayed on 4 instead of walking to 8, and Red's first token on 5 was not captured, while
  // Red's own move went on from 20 to 22.
  EXPECT_EQ(std::tuple(CountOf(kYellow, 0), CountOf(kRed, 0), CountOf(kRed, 1)), std::tuple(4, 5, 22));

  // Yellow's next move passes a power tile and stops: the kill does not come with it, but the grant, which waits for
  // Yellow's next power tile through any number of turns and positions, does.
  Place(kYellow, 0, 4);
  Turn(kYellow);
  Rolled(kYellow, 2);
  Moved(kYellow, 2, 0);
  Wait(6);
  EXPECT_EQ(std::pair(CountOf(kYellow, 0), CountOf(kRed, 0)), std::pair(6, 5));
  EXPECT_EQ(Holder(kYellow).SlotTypes()[0], static_cast<int>(PowerUpType::Shield));

  // Nor does anything that was waiting outlive the match.
  Turn(kRed);
  Rolled(kRed, 2);
  Moved(kRed, 2, 1);
  // Leaves while Red's roll and move are still waiting; the wait that follows gives them time to
  // run if they had outlived the match.
  Scenes().Load(kMenuScene.name);
  Wait(1);
  EXPECT_EQ(Scenes().current().name, kMenuScene.name);
  // No expectation follows these calls: what matters is that messages may still arrive when no
  // match is loaded.
  Turn(kYellow);
  MultiplayerManager::onTokenCutEvent(1, 1, 3, 0);
  MultiplayerManager::OnTurnSkipOnline(1, 1);
  MultiplayerManager::onUpdateGameStateEvent(1, "Ada", "", 1, "room_ada", kTurn);
}

// A position fully decides a token's state and whether it is shown, whatever it was before: the
// last case brings a token back from home, where it was hidden, to 17.
TEST_F(OnlineBoardTest, PositionsAreCountsFromTheStartSquareOrThirtyNineForTheBase) {
  const struct {
    int position;
    TokenState state;
    bool shown;
  } cases[] = {{wire::match::kInBase, TokenState::InitState, true},
               {0, TokenState::NormalState, true},
               {20, TokenState::NormalState, true},
               {36, TokenState::SafeState, true},
               {kHome, TokenState::FinalState, false},
               {17, TokenState::NormalState, true}};
  TokenScript& token = Match().Token(kYellow, 2);
  for (const auto& c : cases) {
    Place(kYellow, 2, c.position);
    // WirePosition must give back the very number that was placed, so that positions survive the
    // trip in both directions.
    EXPECT_EQ(std::tuple(token.piece().state, OnlineBoard::WirePosition(token), token.node().shown()),
              std::tuple(c.state, c.position, c.shown))
        << c.position;
  }
  Place(kYellow, 2, 0);
  EXPECT_EQ(token.body().target(), PositionOfCount(kYellow, 0));

  // A position of 40 or -1, a colour of 4 or -1 and a token of 4 are all out of range and ignored,
  // so Red's token stays in base.
  for (const auto& [colour, index, position] : {std::tuple(0, 0, 40), {0, 0, -1}, {4, 0, 5}, {0, 4, 5}, {-1, 0, 5}})
    Board().UpdateTokensPositionOnline(colour, index, position);
  EXPECT_EQ(CountOf(kRed, 0), kBase);

  // A token that is put somewhere while it walks, or while its move waits for the dice, stays there.
  for (const Seconds walking : {0.7f, 0.f}) {
    Place(kRed, 0, 5);
    Turn(kRed);
    Rolled(kRed, 3);
    Moved(kRed, 3, 0);
    Wait(walking);
    Place(kRed, 0, 8);
    Wait(2);
    EXPECT_EQ(CountOf(kRed, 0), 8) << walking;
  }

  // The grant of a move that a position called off waits for Red's next power tile.
  Place(kRed, 0, 5);
  Turn(kRed);
  Rolled(kRed, 3);
  ApplyRemoteGrant(TeamNumber(kRed), 0, static_cast<int>(PowerUpType::Shield));
  Moved(kRed, 3, 0);
  Place(kRed, 0, 8);
  Wait(2);
  // Being placed on 8 is not the same as walking there: the grant is not paid out by a position
  // and stays pending.
  EXPECT_THAT(Holder(kRed).SlotTypes(), testing::Each(PlayerPowerUpHolder::kEmpty));
  Place(kRed, 0, 5);
  Turn(kRed);
  Rolled(kRed, 3);
  Moved(kRed, 3, 0);
  Wait(3);
  // The same walk from 5 to 8, this time completed, delivers the grant that was left over.
  EXPECT_EQ(std::pair(CountOf(kRed, 0), Holder(kRed).SlotTypes()[0]),
            std::pair(8, static_cast<int>(PowerUpType::Shield)));
}

// A slot stays locked once the dice has been tapped; what unlocks it is a turn that counts as new,
// by a change of colour or by a double turn.
TEST_F(OnlineBoardTest, EveryDoubleTurnAndEveryNewColourMakeTheSlotsUsableAgain) {
  SyncRemoteSlots(TeamNumber(kRed), {static_cast<int>(PowerUpType::DoubleRoll), -1, -1});
  Turn(kRed);
  EXPECT_TRUE(phone.CanTap("Seat0/Slot0"));
  phone.Tap("Seat0/Dice");
  EXPECT_FALSE(phone.CanTap("Seat0/Slot0"));

  // The order matters, since each case is judged against the turn before it: the last one is new
  // only because Yellow played in between.
  const struct {
    Colour colour;
    bool isdoubleturn, new_turn;
  } cases[] = {{kRed, false, false}, {kRed, true, true}, {kYellow, false, true}, {kRed, false, true}};
  for (const auto& c : cases) {
    // Puts everything into its used state first, so that whatever the turn message resets can be
    // seen. DoubleTurn is cleared by every message, but hasUsedPowerUpThisTurn only by a new turn.
    PowerUpManager::Instance()->SetSlotsInteractable(kRed, false);
    PowerUpScript::Instance()->DoubleTurn[c.colour] = true;
    Match().turns.MarkPowerUpUsed();
    Turn(c.colour, c.isdoubleturn);
    EXPECT_EQ(std::pair(Match().turns.hasUsedPowerUpThisTurn, PowerUpScript::Instance()->DoubleTurn[c.colour]),
              std::pair(!c.new_turn, false));
    if (c.colour == kRed) {
      EXPECT_EQ(phone.CanTap("Seat0/Slot0"), c.new_turn) << c.isdoubleturn;
    }
  }
  EXPECT_EQ(Match().timer.waitTime, kTurn);
}

TEST_F(OnlineBoardTest, OnlyTheLocalColoursOfferedTokensCanBeTappedAndATapOnlyAsks) {
  Place(kYellow, 0, 5);
  Turn(kYellow);
  Rolled(kYellow, 6);
  Offered(kYellow, 6, {1, 1, 0, 0});
  Wait(0.4f);
  // An opponent's offered tokens are marked as able to move, yet cannot be tapped on this device.
  EXPECT_TRUE(Match().Token(kYellow, 1).canTakeTurnStatus() && !Match().Token(kYellow, 2).canTakeTurnStatus());
  EXPECT_FALSE(CanTapToken(kYellow, 0) || CanTapToken(kYellow, 1));

  Place(kRed, 0, 5);
  Place(kRed, 1, 9);
  Turn(kRed);
  phone.Tap("Seat0/Dice");
  Rolled(kRed, 3);
  Offered(kRed, 3, {1, 1, 0, 0});
  EXPECT_FALSE(CanTapToken(kRed, 1)) << "before the dice has settled";
  Wait(0.35f);
  // The tap sends one request and moves nothing: the tokens remain on 5 and 9 until the select
  // message comes, which takes the second to 9 + 3 = 12.
  TapToken(kRed, 1);
  Wait(3);
  EXPECT_EQ(TimesLogged(R"({"tip":3,"token":1,"senderid")"), 1);
  EXPECT_EQ(std::pair(CountOf(kRed, 0), CountOf(kRed, 1)), std::pair(5, 9));
  Moved(kRed, 3, 1);
  Wait(3);
  EXPECT_EQ(CountOf(kRed, 1), 12);
}

// The board takes its victims from the message and does not work them out. Red ends on 7 here and
// on 8 in the settling test, and Yellow's token on 1 is captured both times.
TEST_F(OnlineBoardTest, EveryAnnouncedVictimDiesAndOnlyTheLocalKillsCount) {
  Place(kRed, 0, 5);
  Place(kYellow, 0, 1);
  Place(kYellow, 1, 1);
  Turn(kRed);
  Rolled(kRed, 2);
  Moved(kRed, 2, 0, {{kYellow, 0}, {kYellow, 1}});
  // A team of 9 or 0, a token of 7 and an index of INT_MAX name nothing on the board, and such
  // announcements must not add to the counts checked below.
  for (const auto& [killer, token, victim, index] :
       {std::tuple(9, 0, 3, 2), {1, 7, 3, 2}, {1, 0, 0, 2}, {1, 0, 3, INT_MAX}})
    MultiplayerManager::onTokenCutEvent(killer, token, victim, index);
  Wait(6);
  EXPECT_EQ(std::tuple(CountOf(kYellow, 0), CountOf(kYellow, 1), CountOf(kYellow, 2)), std::tuple(kBase, kBase, kBase));
  // The 50 is the experience for starting a random match, and the 20 comes from the two captures.
  EXPECT_EQ(std::tuple(Match().exp_in_game, Match().tokenskilled_in_game, Prefs().GetInt("TokenKillsOnline")),
            std::tuple(50 + 20, 2, 2));

  Place(kYellow, 2, 3);
  Turn(kYellow);
  Rolled(kYellow, 1);
  Moved(kYellow, 1, 2, {{kRed, 0}});
  Wait(6);
  EXPECT_EQ(CountOf(kRed, 0), kBase);
  // Yellow's capture sends Red's token home but leaves this device's kill counts at 2.
  EXPECT_EQ(std::pair(Match().tokenskilled_in_game, Prefs().GetInt("TokenKillsOnline")), std::pair(2, 2));
}

// The server sends a total, not an increase: lives are 3 less the skips, and never below 0, so 7
// skips leave none, just as 3 do.
TEST_F(OnlineBoardTest, TheServersSkipsAreTheLivesLostAndTheThirdTakesTheSkipButton) {
  const struct {
    int skips, lives;
    bool can_skip;
  } cases[] = {{0, 3, true}, {1, 2, true}, {2, 1, true}, {3, 0, false}, {7, 0, false}};
  for (const auto& c : cases) {
    Turn(kRed);
    MultiplayerManager::OnTurnSkipOnline(TeamNumber(kRed), c.skips);
    EXPECT_EQ(std::pair(Lives(kRed), phone.CanTap("Seat0/Skip")), std::pair(c.lives, c.can_skip)) << c.skips;
    // Goes round to Red again, because a new turn must not give back a skip button that has been
    // taken away.
    Turn(kYellow);
    Turn(kRed);
    EXPECT_EQ(phone.CanTap("Seat0/Skip"), c.can_skip) << c.skips;
  }
  // An unknown team and a negative total are ignored, so Yellow keeps its three lives.
  MultiplayerManager::OnTurnSkipOnline(9, 1);
  MultiplayerManager::OnTurnSkipOnline(TeamNumber(kYellow), -1);
  EXPECT_EQ(Lives(kYellow), 3);
}

TEST_F(OnlineBoardTest, ASkipOnTheDeviceWaitsForTheServerToSayWhoIsNext) {
  Turn(kRed);
  // Serves as a tell-tale, since a turn message clears it. That it is still true after the skip
  // shows that the board did not pass the turn on by itself.
  PowerUpScript::Instance()->DoubleTurn[kRed] = true;
  table.TapOnSeat("Skip");
  Wait(2);
  EXPECT_EQ(TimesLogged(R"({"tip":13,"color":0,"senderid")"), 1);
  EXPECT_EQ(std::pair(Skips(kRed), PowerUpScript::Instance()->DoubleTurn[kRed]), std::pair(1, true));
  EXPECT_FALSE(Match().dice.invites(kRed));
}

TEST_F(OnlineBoardTest, TheGameStateNamesTheSeatsAndALeaverIsAnnouncedUnlessTheMatchIsOver) {
  for (const auto& [level, name, colour, id] :
       {std::tuple(4, "<b>Ada", kRed, "room_ada"), {9, "Bo", kYellow, "room_bo"}, {2, "Cy", kGreen, "room_cy"}})
    MultiplayerManager::onUpdateGameStateEvent(level, name, "http://picture", TeamNumber(colour), id, 20);
  // Team 5 has no seat, so this state changes nothing.
  MultiplayerManager::onUpdateGameStateEvent(1, "Nobody", "", 5, "room_x", 20);
  EXPECT_THAT(phone.DescribeScreen(),
              testing::AllOf(testing::HasSubstr(R"(Seat0/Name  "<b>Ada")"), testing::HasSubstr(R"(Seat2/Name  "Bo")"),
                             testing::HasSubstr(R"(Seat2/Level  "9")")));
  // Holds the others' ids by colour index; Red's entry stays empty although a state came for Red
  // as well.
  EXPECT_EQ(Board().partIds, (std::array<std::string, kColourCount>{"", "room_cy", "room_bo", ""}));
  EXPECT_EQ(Match().timer.waitTime, 20);

  // The room's own list is filled by hand, since a leaver is looked up there by id to find the
  // name and the seat.
  RoomMembership& room = MultiplayerManager::Instance()->room();
  room.ForgetPlayers();
  for (ParticipantDetails seat : {ParticipantDetails{"room_ada", 1, "Ada"}, ParticipantDetails{"room_bo", 3, "Bo"},
                                  ParticipantDetails{"room_cy", 2, "Cy"}})
    room.SeatPlayer(std::move(seat));
  Place(kYellow, 0, 12);
  Place(kGreen, 1, 12);
  Match().Token(kGreen, 1).FreezeMe();
  // An id that is not in the room removes nobody. Cy's leaving is then announced by name, as Bo
  // remains; when Bo goes too, no opponent is left and Red wins.
  MultiplayerManager::onRemovePlayer("room_nobody");
  MultiplayerManager::onRemovePlayer("room_cy");
  EXPECT_TRUE(phone.Sees("Cy has left!"));
  EXPECT_FALSE(Match().Token(kGreen, 1).piece().frozen) << "a leaver's tokens wait in base free of ice";
  MultiplayerManager::onRemovePlayer("room_bo");
  EXPECT_TRUE(phone.Sees("Opponent Left - You Win!"));
  EXPECT_FALSE(Match().Token(kYellow, 0).node().shown() || Match().seats.Of(kYellow).root->node().shown());
  EXPECT_EQ(CountOf(kYellow, 0), kBase);
  Place(kYellow, 0, 12);
  EXPECT_FALSE(Match().Token(kYellow, 0).node().shown()) << "an empty seat's tokens stay hidden";
  Wait(2.1f);
  EXPECT_FALSE(phone.Sees("Opponent Left"));
  // Only Ada is still listed.
  EXPECT_EQ(MultiplayerManager::Instance()->playerdetailsroomblock.size(), 1);

  // The winner leaving the results, or anyone leaving a player who was kicked, tells the loser nothing.
  for (const bool kicked : {false, true}) {
    // Every round needs a fresh match, since the one before has already ended by a kick or a
    // result.
    Scenes().Load(kMenuScene.name);
    BeginScripted(MatchMode::kRandom);
    room.ForgetPlayers();
    room.SeatPlayer({"room_ada", 1, "Ada"});
    room.SeatPlayer({"room_bo", 3, "Bo"});
    // The match must be over before the opponent leaves, or the leaving would count as a win.
    kicked ? MultiplayerManager::kickedFromRoom("You have exceeded skip turns.\nYou have been kicked from game.")
           : MultiplayerManager::OnGameOverOnline({.Name = "Bo", .WinnerColor = 3});
    MultiplayerManager::onRemovePlayer("room_bo");
    EXPECT_FALSE(phone.Sees("Opponent Left")) << kicked;
  }
}

// The kick comes before the match scene loads, so the start has to be abandoned: the player
// returns to the menu, no greeting is sent and no match is counted.
TEST_F(OnlineBoardTest, AKickedPlayersMatchDoesNotStart) {
  Scenes().Load(kMenuScene.name);
  Wait(1);
  // Counted beforehand, because the match that SetUp began may already be in the log.
  const int greetings = TimesLogged(R"({"tip":6,"senderid")");
  MultiplayerManager::Instance()->room().Kick();
  BeginScripted(MatchMode::kPrivate);
  EXPECT_TRUE(MultiplayerManager::Instance()->kickedfromroom) << "a room that closes now is not this player's";
  Wait(1);
  EXPECT_EQ(Scenes().current().name, kMenuScene.name);
  EXPECT_EQ(TimesLogged(R"({"tip":6,"senderid")"), greetings);
  EXPECT_EQ(Prefs().GetInt("TotalMachesLocal"), 0);
}

// A random match and a private one each advance their own task, 1 or 11, and their own preference.
TEST_F(OnlineBoardTest, AnOnlineStartIsCountedAndReportedByItsMode) {
  const struct {
    MatchMode mode;
    int task, experience, keys_left;
    const char *matches, *lead;
  } cases[] = {{MatchMode::kRandom, 1, 50, 1, "TotalMachesOnline", "Played Online"},
               {MatchMode::kPrivate, 11, 40, 0, "TotalMachesLocal", "Private Match"}};
  for (const auto& c : cases) {
    Scenes().Load(kMenuScene.name);
    table.WaitForMenu();
    // One key for each case shows the difference in price: the private match uses it up and the
    // random match leaves it.
    Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(1);
    // Reset today, or the menu's daily timer would make a new day of it.
    GameManager::Instance()->dailyTaskData = {.tasks = {{.taskNo = c.task, .progress = 2}},
                                              .lastResetTimestamp = DailyNow()};
    const std::string lead = fmt::format("Lead report {}|Game played|{}|0|", c.lead, c.lead);
    // Taken before the start and compared as a difference, because SetUp's match and the case
    // before have added to the totals already.
    const int matches = Prefs().GetInt(c.matches), leads = TimesLogged(lead);
    BeginScripted(c.mode);
    EXPECT_EQ(std::tuple(Match().exp_in_game, Prefs().GetInt(c.matches), TimesLogged(lead)),
              std::tuple(c.experience, matches + 1, leads + 1));
    EXPECT_EQ(GameManager::Instance()->dailyTaskData->tasks.at(0).curr_progress, 1);
    EXPECT_EQ(Inventory::Current().cards[Inventory::kRoomKey].Quantity(), c.keys_left);
  }
}

}  // namespace
}  // namespace kestrune
