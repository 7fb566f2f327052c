/*
 * Plays scripted matches and checks the power-up cards, from the tile that grants one to the
 * effect it has on tokens, homes and turns. A test sets up a board with Duel or sim::Position,
 * puts cards in slots with Holding, then rolls, taps and waits in simulated time before it reads
 * the pieces, the turn and the slots. Colours count squares from their own start, so the same
 * square has a different number for each of them. Online, the server's messages are applied by
 * direct calls. The second fixture covers the older powers, which have buttons and a status of
 * their own instead of cards.
 */
#include "engine/world/camera.h"
#include "game/match/freeze_base.h"
#include "game/powerups/remote_power_ups.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

using enum PowerUpType;
using testing::ElementsAre;

class PowerUps : public MatchTest {
 protected:
  static int Held(Colour colour) {
    // An empty slot reads -1, so slots of {4, -1, 0} count as one fewer than MaxSlots; type 0 is a
    // real card.
    return PlayerPowerUpHolder::MaxSlots - static_cast<int>(std::ranges::count(Holder(colour).SlotTypes(), -1));
  }
  static bool Revealing() { return static_cast<bool>(Scenes().Find("RevealCard")); }

  // Where on the screen a tappable token of that colour hides part of `hidden`.
  static std::optional<Vec2> PointWhereHiddenBy(Colour colour, const TokenScript& hidden) {
    // Tries a grid of screen points within 60 pixels of the token's feet, 3 pixels apart. A point
    // counts when its ray passes through the hidden token's collider but the raycast answers with
    // a token of the other colour. The collider test comes first, so the raycast result is read
    // just for rays that are known to meet something.
    const Vec2 feet = Camera::Main()->WorldToScreen(hidden.node().WorldPosition());
    for (int x = -60; x <= 60; x += 3) {
      for (int y = -60; y <= 60; y += 3) {
        const Ray ray = Camera::Main()->ScreenPointToRay(feet + Vec2(x, y));
        if (hidden.view().collider->Distance(ray) && Raycast(ray)->Get<TokenScript>()->Team() == colour)
          return feet + Vec2(x, y);
      }
    }
    return std::nullopt;
  }
};

TEST_F(PowerUps, ATileGrantsACardForWhichTheTurnWaitsAndWhichIsUsableNextTurn) {
  Begin(Duel({5, kBase, kBase, kBase}));
  table.Roll(1);
  // The move from 5 to 6 earns the card, and the turn is held while it flies: at 1.9 seconds the
  // slot is still empty and Red is on turn, and at 2.4 the card is in and Yellow plays.
  Wait(1.9f);
  EXPECT_EQ(OnTurn(), kRed);
  EXPECT_FALSE(Holder(kRed).GetSlotData(0));
  Wait(0.5f);
  EXPECT_EQ(OnTurn(), kYellow);
  EXPECT_THAT(kGrantedPowerUps, testing::Contains(Holder(kRed).GetSlotData(0)->Type));
  EXPECT_FALSE(phone.CanTap("Seat0/Slot0"));
  SkipTo(kRed);
  EXPECT_TRUE(phone.CanTap("Seat0/Slot0"));
}

TEST_F(PowerUps, OverlappingGrantsEachKeepASlotAndTheirOwnHold) {
  // Slot 1 is taken from the start, which leaves slots 0 and 2 for the three grants that follow.
  Begin(Holding(Shield, Duel(kInBase), kRed, 1));
  for (int grant = 0; grant < 3; ++grant) {
    TokenScript::OnPowerUpTileEnter(kRed, 41);
    Wait(0.7f);
  }
  // The grants start at 0, 0.7 and 1.4 seconds. At 2.1 the second is 1.4 seconds old and still
  // holds the timer. At 2.8 the third would be just as old, so the timer can run then only because
  // that grant got no slot and holds nothing.
  EXPECT_FALSE(Match().timer.running()) << "the first has landed, the second has not";
  Wait(0.7f);
  EXPECT_TRUE(Match().timer.running()) << "the third found no room";
  EXPECT_TRUE(Holder(kRed).GetSlotData(0) && Holder(kRed).GetSlotData(2));
}

TEST_F(PowerUps, ACardThatLandsDuringAKillDoesNotStartTheTimer) {
  // Yellow's count is 18 ahead of Red's on a ring of 36, so Red's 23 + 1 = 24 is the square where
  // Yellow's token stands at 6. One move both kills and earns a card.
  Begin(Duel({23, 1, kBase, kBase}, {6, kBase, kBase, kBase}));
  table.Roll(1);
  // The token is picked late in the turn, so a timer started again by the landing card would have
  // time to run out during the kill and show up as a skip.
  Wait(14.5f);
  TapToken(kRed, 0);
  Wait(4.5f);
  EXPECT_EQ(std::tuple(Held(kRed), Skips(kRed), OnTurn()), std::tuple(1, 0, kRed));
}

TEST_F(PowerUps, ARevealThatEndsDuringAKillDoesNotStartTheTimer) {
  // Red's 21 + 1 = 22 is the square of Yellow's token at 4. Yellow's token at 12 is elsewhere and
  // serves as the target of the freeze.
  Begin(Holding(FreezeToken, Duel({21, 1, kBase, kBase}, {4, 12, kBase, kBase})));
  table.UsePowerUp(0);
  table.Roll(1);
  Wait(14.3f);
  // The target is picked just before the move, so that the reveal it starts is over while the kill
  // is still going on.
  TapToken(kYellow, 1);
  TapToken(kRed, 0);
  Wait(4.5f);
  EXPECT_EQ(std::tuple(Revealing(), Skips(kRed), OnTurn()), std::tuple(false, 0, kRed));
}

TEST_F(PowerUps, ThePopupSaysWhyOneCannotBeUsedAndUseEndsWithTheTurn) {
  // The inner Holding puts the shield in slot 0 and the outer one puts the double roll in slot 1.
  // With every token in base the shield has nothing to protect.
  Begin(Holding(DoubleRoll, Holding(Shield, Duel(kInBase)), kRed, 1));
  const int clicks = phone.ports.audio.TimesPlayed("button_click");
  table.TapOnSeat("Slot0");
  Wait(0.2f);
  EXPECT_TRUE(phone.Sees("No tokens on the board to apply this to!"));
  EXPECT_FALSE(phone.CanTap("Use") || phone.CanTap("Seat0/Dice"));
  phone.Tap("Cancel");
  Wait(0.2f);
  EXPECT_EQ(phone.ports.audio.TimesPlayed("button_click"), clicks + 2) << "the slot and Cancel click";

  table.TapOnSeat("Slot1");
  WaitForTurnOf(kYellow);
  // The popup was opened on Red's turn and this tap comes on Yellow's. It must spend nothing, so
  // both cards remain, and the popup must be gone.
  phone.Tap("Use");
  Wait(0.2f);
  EXPECT_EQ(Held(kRed), 2);
  EXPECT_FALSE(phone.Sees("Double Roll"));
}

TEST_F(PowerUps, DoubleRollGivesOneMoreTurnAndOnlyOnePowerUpGoesToATurn) {
  Begin(
      Holding(FreezeHome, Holding(DoubleRoll, Duel({1, kBase, kBase, kBase}, kInBase, MatchMode::kComputer)), kRed, 1));
  table.UsePowerUp(0);
  EXPECT_FALSE(Revealing()) << "not to its own user";
  for (int roll = 0; roll < 2; ++roll) {
    WaitForTurnOf(kRed);
    // Checked on the extra turn too: the second card stays locked until the turn has really passed
    // on.
    EXPECT_FALSE(phone.CanTap("Seat0/Slot1"));
    table.Roll(1);
  }
  Wait(0.4f);
  // Two rolls of 1 take the token from 1 to 3, and then it is Yellow's turn.
  EXPECT_EQ(std::pair(CountOf(kRed, 0), OnTurn()), std::pair(3, kYellow));
  EXPECT_EQ(TimesLogged("Powerup_Use_QuickMatch:DoubleTurn"), 1);
}

TEST_F(PowerUps, ATargetPickedAfterTheRollLeavesTheRollsOffers) {
  for (const PowerUpType type : {Shield, FreezeToken}) {
    // Red's third token cannot move, so a tap on it can only mean the shield.
    Begin(Holding(type, Duel({1, 2, 34, kBase}, {10, kBase, kBase, kBase})));
    table.UsePowerUp(0);
    table.Roll(5);
    // Picking the target must not use up the roll of 5. The marks on the targets go, and token 1
    // can still take the roll from 2 to 7.
    type == Shield ? TapToken(kRed, 2) : TapToken(kYellow, 0);
    EXPECT_EQ(std::pair(PieceOf(kRed, 2).shielded, PieceOf(kYellow, 0).frozen),
              std::pair(type == Shield, type != Shield));
    EXPECT_TRUE(Revealing());
    EXPECT_FALSE(CanTapToken(kRed, 2) || CanTapToken(kYellow, 0));
    TapToken(kRed, 1);
    WaitForTurnOf(kYellow);
    EXPECT_EQ(std::pair(CountOf(kRed, 1), Skips(kRed)), std::pair(7, 0));
  }
}

TEST_F(PowerUps, ATapThatMovesATokenDoesNotAlsoPickTheTargetBehindIt) {
  // All four stand on the same safe square.
  Begin(Holding(FreezeToken, Duel({9, 9, kBase, kBase}, {27, 27, kBase, kBase})));
  table.UsePowerUp(0);
  table.Roll(1);
  const auto point = PointWhereHiddenBy(kRed, Match().Token(kYellow, 0));
  ASSERT_TRUE(point);
  phone.TapAt(*point);
  WaitForTurnOf(kYellow);
  // Either red token may be the one in front at that point, so the sum is checked: 10 + 9 = 19.
  EXPECT_EQ(CountOf(kRed, 0) + CountOf(kRed, 1), 19);
  EXPECT_FALSE(PieceOf(kYellow, 0).frozen || PieceOf(kYellow, 1).frozen);
}

TEST_F(PowerUps, OneWhoseTargetIsNeverPickedIsSpentAndItsMarksGoWithTheTurn) {
  Begin(Holding(FreezeToken, Duel({1, kBase, kBase, kBase}, {10, kBase, kBase, kBase})));
  table.UsePowerUp(0);
  table.Roll(1);
  WaitForTurnOf(kYellow);
  // The freeze had marked this token as a target. The mark must not outlive Red's turn, and the
  // card is spent although nobody was frozen.
  EXPECT_FALSE(CanTapToken(kYellow, 0));
  EXPECT_EQ(Held(kRed), 0);
}

TEST_F(PowerUps, AFrozenTokenSitsOutUntilASixIsSpentOnIt) {
  RejoinGameData position = Duel({4, kHome, kHome, kHome});
  position.allTokens[0].isFrozen = true;
  Begin(position);
  table.Roll(3);
  WaitForTurnOf(kYellow);
  SkipTo(kRed);
  table.Roll(6);
  Wait(30);
  TapToken(kRed, 0);
  EXPECT_TRUE(Match().dice.invites(kRed));
  // The six is used up by the thaw, so the token stays at 4 instead of going to 10, and the dice
  // invite Red to roll again.
  EXPECT_EQ(PieceOf(kRed, 0), (Piece{kRed, TokenState::NormalState, 4}));
}

TEST_F(PowerUps, FreezeHomeCostsThePickedOpponentOneTurnOrLapsesAfterTenSeconds) {
  for (const bool picks : {true, false}) {
    Begin(Holding(FreezeHome, Duel(kInBase)));
    table.UsePowerUp(0);
    // While the choice is open the dice are locked, and neither the player's own home nor that of
    // a colour outside the match can be picked.
    EXPECT_FALSE(phone.CanTap("Homes/Red") || phone.CanTap("Homes/Blue") || phone.CanTap("Seat0/Dice"));
    picks ? phone.Tap("Homes/Yellow") : Wait(10);
    EXPECT_EQ(Revealing(), picks);
    table.Roll(4);
    Wait(3.5f);
    // Nothing leaves base on a 4, so the turn passes. A frozen Yellow is passed over and Red plays
    // again; after the lapse Yellow plays as usual.
    EXPECT_EQ(OnTurn(), picks ? kRed : kYellow);
    // False in both cases: the freeze is cleared by the turn it costs, so Yellow loses one turn
    // and no more.
    EXPECT_FALSE(Match().turns.BaseFreezed[kYellow]);
  }
}

// The home freezes, and the camera draws back to show it, only once the panel of the pick has closed.
TEST_F(PowerUps, APickedHomeFreezesAfterItsPanelHasClosed) {
  Begin(Holding(FreezeHome, Duel(kInBase)));
  table.UsePowerUp(0);
  // Empty until the event fires, so the comparison at the end fails if the home never froze as
  // well as if the panel was still open.
  std::optional<bool> panel_open;
  const Subscription freezing =
      FreezeBase::OnFreezeBaseActivated.Subscribe([&] { panel_open = Scenes().Find("FreezePanel")->shown(); });
  phone.Tap("Homes/Yellow");
  EXPECT_EQ(panel_open, false);
}

TEST_F(PowerUps, TheComputerUsesTheOneThatHelpsMost) {
  // Yellow's token is on square 2, and threatened when Red has one on square 1.
  const struct {
    sim::Counts red;
    std::array<PowerUpType, 2> hand;
    std::string_view trace;
  } cases[] = {
      {{1, 26, kBase, kBase}, {Shield, FreezeToken}, "froze RedToken1"},
      {{1, 25, kBase, kBase}, {FreezeToken, Shield}, "shielded token YellowToken0"},
      {{1, 29, kBase, kBase}, {FreezeHome, DoubleRoll}, "DoubleTurn[2] = true"},
      {{3, 29, kBase, kBase}, {Shield, FreezeHome}, "froze home of team 1"},
      {{3, 28, kBase, kBase}, {Shield, FreezeHome}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trace);
    Begin(Holding(c.hand[0],
                  Holding(c.hand[1], Duel(c.red, {20, kBase, kBase, kBase}, MatchMode::kComputer), kYellow, 1),
                  kYellow));
    table.TapOnSeat("Skip");
    EXPECT_EQ(Held(kYellow), c.trace.empty() ? 2 : 1);
    EXPECT_EQ(Revealing(), !c.trace.empty());
    EXPECT_GT(TimesLogged(c.trace), 0);
    // The computer picks its target itself, so the marks and the panel meant for a player must not
    // appear.
    EXPECT_FALSE(CanTapToken(kRed, 0) || CanTapToken(kYellow, 0) || phone.Sees("Freeze a Home"));
  }
}

TEST_F(PowerUps, OnlineTheServerGrantsSyncsAndTellsOfUses) {
  BeginScripted(MatchMode::kRandom);
  // The arguments are team, slot and type, so this promises Red a card of type 0 in slot 2. It is
  // held back until Red's token enters a tile.
  ApplyRemoteGrant(1, 2, 0);
  ApplyRemoteGrant(1, 3, 4);  // There is no such slot, so the first stands.
  for (const Colour colour : {kYellow, kRed}) TokenScript::OnPowerUpTileEnter(colour, 5);
  Wait(2.1f);
  // Red's entry finds the promised grant. Yellow has none, so its entry gives nothing and leaves
  // one warning. The server's team 3 is the colour that this warning calls 2.
  EXPECT_EQ(std::ranges::count_if(phone.ports.log.lines,
                                  [](const MemoryLog::Line& line) {
                                    return line.level == LogLevel::kWarning &&
                                           line.text.find("Tile entered but no pending grant for color=2") !=
                                               std::string::npos;
                                  }),
            1);
  SyncRemoteSlots(1, {4, -1, 7});
  SyncRemoteSlots(3, {7, 7, 7});
  // A sync fills empty slots but does not replace a card: slot 0 takes the 4, and slot 2 keeps its
  // 0 although the server sent a 7.
  EXPECT_THAT(Holder(kRed).SlotTypes(), ElementsAre(4, -1, 0));

  Match().Token(kRed, 1).ForcePositionChange(3);
  ApplyRemoteUse({.team = 1, .type = 4, .target_token = 1});
  ApplyRemoteUse({3, 7, 1, 1, {7, -1, 4}});
  // Both uses are aimed at Red's token 1. The freeze comes second and leaves the token without a
  // shield.
  EXPECT_TRUE(PieceOf(kRed, 1).frozen && !PieceOf(kRed, 1).shielded && Revealing());
  // The slots sent along with a use may empty one but not swap a card: -1 clears slot 1, and the 4
  // does not replace the 7 in slot 2.
  EXPECT_THAT(Holder(kYellow).SlotTypes(), ElementsAre(7, -1, 7));

  Match().turns.GiveTurn(kRed);
  table.UsePowerUp(2);
  // This card needs no target, so the message to the server carries -1 for both target numbers.
  EXPECT_EQ(TimesLogged(R"({"tip":10,"slotindex":2,"powerup":0,"targetteamid":-1,"targettokenid":-1,"senderid")"), 1);
}

TEST_F(PowerUps, NumbersOutOfRangeFromTheServerChangeNothing) {
  BeginScripted(MatchMode::kRandom);
  const auto board = Match().Pieces();
  // -1 is left out because it is the valid mark for an empty slot or no target. The two extremes
  // would also show arithmetic on a number before its range is checked.
  for (const int bad : {INT_MIN, -2, 9, INT_MAX}) {
    ApplyRemoteGrant(bad, 0, 0);
    ApplyRemoteGrant(1, 0, bad);
    ApplyRemoteGrant(1, bad, 0);
    // Grants wait for a tile, so without this entry a bad one that had been accepted would go
    // unnoticed.
    TokenScript::OnPowerUpTileEnter(kRed, 5);
    SyncRemoteSlots(bad, {0, 0, 0});
    SyncRemoteSlots(1, {bad, bad, bad});
    for (const RemoteUse use :
         {RemoteUse{bad, 0}, {3, bad}, {3, 2, bad}, {3, 4, 3, bad}, {3, 7, bad, 0}, {3, 7, 1, bad}})
      ApplyRemoteUse(use);
  }
  EXPECT_THAT(phone.ports.log.TakeErrors(), testing::Each(testing::HasSubstr("No data for")));
  // Longer than a card takes to land, so a wrongly accepted grant would be in Red's slots by now.
  Wait(3);
  EXPECT_TRUE(Match().Pieces() == board && Held(kRed) == 0 && Match().turns.BaseFreezed == PerColour<bool>());
}

TEST_F(PowerUps, AFrozenHomeKeepsItsIceAfterTheBeamUntilItsTurnIsSkipped) {
  Begin(Holding(FreezeHome, Duel(kInBase)));
  const Node& home = Match().House(kYellow).node();
  // Read afresh at every call: 0 means iced over and 1 means clear.
  const auto ice_factor = [&] { return home.Get<MeshRenderer>()->material().GetFloat("_IceFactor", 1); };
  table.UsePowerUp(0);
  phone.Tap("Homes/Yellow");
  Wait(1);
  EXPECT_TRUE(home.Find("Freeze beam")->shown());
  Wait(3);
  EXPECT_EQ(std::pair(ice_factor(), home.Find("Freeze beam")->shown()), std::pair(0.f, false));
  // Ends Red's turn. Yellow's is then skipped, and that is what melts the ice, not the end of the
  // beam.
  table.TapOnSeat("Skip");
  Wait(2.1f);
  EXPECT_EQ(ice_factor(), 1);
}

TEST_F(PowerUps, TheLastTokenFloatsIntoTheCrystalWhileOnlyTheLosersHomesBurn) {
  Begin(Duel({37, kHome, kHome, kHome}));
  table.Roll(1);
  Wait(12);
  const Node& token = Match().Token(kRed, 0).node();
  EXPECT_EQ(std::pair(token.shown(), token.position()), std::pair(false, Vec3(0, 3.2f, 0)));
  // Two of the four colours are not in this duel, and their homes must stay unlit as well as the
  // winner's.
  for (const Colour colour : kColours)
    EXPECT_EQ(Match().House(colour).node().Find("Fire")->shown(), colour == kYellow) << kColourNames[colour];
  EXPECT_EQ(std::pair(phone.ports.audio.TimesPlayed("fire"), phone.ports.audio.TimesPlayed("fireworks")),
            std::pair(1, 1));
}

class OlderPowersTest : public MatchTest {
 protected:
  static OlderPowers& Older() { return PowerUpScript::Instance()->older; }
  // Sets all of Red's powers at once, without waiting for them to be earned.
  static void MakeReady() { Older().status[kRed].fill(OlderPowers::Status::kReady); }
};

TEST_F(OlderPowersTest, ExistOnlyInTheTutorialWhereTilesGrantNothing) {
  BeginTutorialBoard();
  std::vector<int> clicked;
  Match().Listen(PowerUpScript::Instance()->OnPowerupBtnClickedTTAction, [&](int power) { clicked.push_back(power); });
  EXPECT_FALSE(phone.CanTap("RedPower2")) << "not ready";
  MakeReady();
  Wait(0.1f);
  for (const char* button : {"RedPower1", "RedPower2", "RedPower1", "RedPower3"}) phone.Tap(button);
  Wait(0.4f);
  EXPECT_FALSE(phone.CanTap("RedPower2")) << "used";
  TapToken(kRed, 0);
  phone.Tap("RedPower4");
  // Longer than the ten seconds after which the card's choice of a home lapses; the older power
  // still accepts the pick.
  Wait(11);
  phone.Tap("Homes/Yellow");
  // Buttons count from one and the reported powers from zero, so pressing 1, 2, 1, 3 and 4 gives
  // 0, 1, 0, 2, 3. A repeated press is reported again.
  EXPECT_THAT(clicked, ElementsAre(0, 1, 0, 2, 3));
  EXPECT_TRUE(PieceOf(kRed, 0).shielded && PieceOf(kRed, 1).in_base());
  EXPECT_TRUE(PowerUpScript::Instance()->DoubleTurn[kRed] && Match().turns.BaseFreezed[kYellow]);

  TokenScript::OnPowerUpTileEnter(kYellow, 5);
  EXPECT_FALSE(Holder(kYellow).IsGrantAnimationInProgress());
  Begin(Duel(kInBase));
  EXPECT_FALSE(phone.CanTap("RedPower4"));
}

TEST_F(OlderPowersTest, TheMissileAlwaysArrivesAndKillsTheWholeStack) {
  // The last is on the same square, but of another colour.
  Begin(sim::Position(MatchMode::kLocal,
                      {{kRed, kInBase}, {kYellow, {6, 6, 0, kBase}}, {kGreen, {15, kBase, kBase, kBase}}}));
  Match().Token(kYellow, 1).FreezeMe();
  MakeReady();
  Older().Hit(kRed, OlderPowers::Nuke);
  EXPECT_TRUE(CanTapToken(kYellow, 0) && !CanTapToken(kYellow, 2) && !phone.CanTap("Seat0/Dice"));
  Wait(0.5f);
  EXPECT_GT(Scenes().Find("MainVirtualCam")->Get<VirtualCamera>()->overlay.a, 0.2f);

  Older().MissileLaunchON(Match().Token(kYellow, 0), kRed);
  // The hit falls between 2.9 and 3.4 seconds after the launch; until then the tokens keep their
  // places.
  Wait(2.9f);
  EXPECT_EQ(CountOf(kYellow, 0), 6);
  Wait(0.5f);
  EXPECT_THAT((std::array{CountOf(kYellow, 0), CountOf(kYellow, 1), CountOf(kYellow, 2), CountOf(kGreen, 0)}),
              ElementsAre(kBase, kBase, 0, 15));
  EXPECT_FALSE(PieceOf(kYellow, 1).frozen);
  EXPECT_EQ(OnTurn(), kGreen);
}

TEST_F(OlderPowersTest, OnlyAReadyPowerCanBePressedAndItGlows) {
  BeginTutorialBoard();
  const auto glows = [](int power) {
    return Scenes().Find(fmt::format("RedPower{}", power + 1))->Find("Glow")->shown();
  };
  Wait(0.1f);
  for (int power = 0; power < OlderPowers::kPowerCount; ++power)
    EXPECT_FALSE(glows(power) || phone.CanTap(fmt::format("RedPower{}", power + 1))) << power;

  Older().MakeReady(kRed, OlderPowers::DoubleTurn);
  Wait(0.1f);
  for (int power = 0; power < OlderPowers::kPowerCount; ++power) {
    const bool ready = power == OlderPowers::DoubleTurn;
    // The glow and the button must agree for every power, so that making one ready does not light
    // or unlock another.
    EXPECT_EQ(std::pair(glows(power), phone.CanTap(fmt::format("RedPower{}", power + 1))), std::pair(ready, ready))
        << power;
  }
  phone.Tap("RedPower3");
  Wait(0.1f);
  EXPECT_FALSE(glows(OlderPowers::DoubleTurn) || phone.CanTap("RedPower3"));
}

TEST_F(OlderPowersTest, TheShieldTellsTheTutorialOnceItIsOnItsToken) {
  BeginTutorialBoard();
  Match().Token(kRed, 1).ForcePositionChange(3);
  std::vector<int> activated;
  Match().Listen(PowerUpScript::Instance()->OnPowerupBtnActivatedTTAction,
                 [&](int power) { activated.push_back(power); });
  Older().MakeReady(kRed, OlderPowers::Shield);
  Wait(0.1f);
  phone.Tap("RedPower1");
  Wait(0.2f);
  // A press is reported by another event. This one waits until a token has been tapped and has its
  // shield, so the tutorial does not move on too early.
  EXPECT_TRUE(activated.empty()) << "pressed, not yet applied";
  TapToken(kRed, 1);
  Wait(0.2f);
  EXPECT_THAT(activated, ElementsAre(0));
  EXPECT_TRUE(PieceOf(kRed, 1).shielded);
}

TEST_F(OlderPowersTest, ATapOnAMarkedTokenLaunchesTheMissileAndMovesNothing) {
  BeginTutorialBoard();
  Match().Token(kRed, 1).ForcePositionChange(5);
  Match().Token(kYellow, 3).ForcePositionChange(0);  // On its start square, which the missile spares.
  int target = 0;
  // The missile's pick must work whether or not ordinary moves are allowed. With touch allowed,
  // the same tap must still not move Red's token from 5.
  for (const bool allowTouch : {false, true}) {
    Match().Token(kYellow, target).ForcePositionChange(34);
    Match().chooser.AllowTouch(allowTouch);
    Older().MakeReady(kRed, OlderPowers::Nuke);
    Wait(0.1f);
    phone.Tap("RedPower5");
    Wait(0.1f);
    EXPECT_FALSE(CanTapToken(kYellow, 3) || phone.CanTap("RedPower5")) << "while it chooses";
    TapToken(kYellow, target);
    Wait(0.2f);
    EXPECT_EQ(std::pair(CountOf(kYellow, target), CountOf(kRed, 1)), std::pair(34, 5)) << allowTouch;
    EXPECT_TRUE(PowerUpScript::Instance()->missileScript().go);
    // The power is spent at the launch, while the target still stands at 34, so it cannot be fired
    // again during the flight.
    EXPECT_EQ(Older().status[kRed][OlderPowers::Nuke], OlderPowers::Status::kUsed);
    Wait(3.5f);
    EXPECT_EQ(std::tuple(CountOf(kYellow, target), CountOf(kYellow, 3), CountOf(kRed, 1)), std::tuple(kBase, 0, 5))
        << allowTouch;
    EXPECT_FALSE(phone.CanTap("RedPower5"));
    // The first token is back in base by now, so the second round aims at another one.
    ++target;
  }
  EXPECT_TRUE(PowerUpScript::Instance()->missileScript().onhit);
}

}  // namespace
}  // namespace kestrune
