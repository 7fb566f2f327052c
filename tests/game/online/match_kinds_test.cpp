// The game server's messages in a running online match: Red plays on this phone against Yellow.
#include <fmt/ranges.h>

#include "game/match/freeze_base.h"
#include "game/online/match_messages.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/powerups/remote_power_ups.h"
#include "support/match_test.h"
#include "support/room_listener.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Begins a match before each test, so the manager, the tokens and the power-up holders exist when
// a message arrives. The tests then read the events, the state of the match and the log.
class MatchKinds : public MatchTest {
 protected:
  MatchKinds() { BeginScripted(MatchMode::kRandom); }

  static void Receive(const std::string& text) {
    MultiplayerManager& online = *MultiplayerManager::Instance();
    // Each message gets a reader of its own, so whatever has to last from one message to the next
    // must be kept outside the reader.
    MatchMessages(online, online.room()).Receive(ToBytes(text));
  }
  // Takes the errors out of the log, so a later call sees only newer ones. Faults of a single seat
  // are looked up with Count() instead.
  std::vector<std::string> Errors() { return phone.ports.log.TakeErrors(); }

  // A turn message with a seat for each of `seats`, which are written in as they stand.
  static std::string Message(int tip, const std::string& room, const std::vector<std::string>& seats,
                             const std::string& top = "") {
    return fmt::format(R"({{"tip":{},{}"gameroom":{{{}}},"playerdata":[{}]}})", tip, top, room, fmt::join(seats, ","));
  }
};

TEST_F(MatchKinds, AMoveCarriesItsKillsAndThawsWhatTheServerNoLongerHoldsFrozen) {
  std::vector<std::string> cuts;
  const Subscription cutting =
      MultiplayerManager::onTokenCutEvent.Subscribe([&](int killer, int killer_token, int victim, int victim_token) {
        cuts.push_back(fmt::format("{}.{} kills {}.{}", killer, killer_token, victim, victim_token));
      });
  // Ends with a comma because the kills are appended to it as further fields of the room.
  const std::string turn = R"("whoseturn":"r_3","dicenumber":0,"turnbycolor":3,"currentcountdown":15,)";
  // Victims are paired by their place in the two lists: colour 1 with token 2, then colour 1 with
  // token 0. A number may also come as text.
  const std::string kills =
      R"("cutKillerColor":3,"cutKillerToken":1,"cutVictimColors":[1,"1"],"cutVictimTokens":[2,0])";
  Match().Token(kYellow, 1).FreezeMe();
  Match().Token(kYellow, 2).FreezeMe();

  // Only the false for token 1 thaws. The number 0 counts as frozen in this list, so token 2 keeps
  // its ice.
  Receive(Message(8, turn + kills, {R"({"playerid":"r_3","color":3,"selectedtoken":1,"tokenFrozen":[0,false,0,0]})"}));
  EXPECT_THAT(cuts, ElementsAre("3.1 kills 1.2", "3.1 kills 1.0"));
  EXPECT_EQ(Match().online.tokenId, 1);
  EXPECT_FALSE(PieceOf(kYellow, 1).frozen);

  // A token that the server still holds frozen stays so; a move for nobody on turn moves nothing, but kills.
  Receive(Message(8, turn + kills, {R"({"playerid":"r_3","color":3,"selectedtoken":2,"tokenFrozen":[0,0,"x",0]})"}));
  EXPECT_TRUE(PieceOf(kYellow, 2).frozen);
  cuts.clear();
  // No seat has the id r_9, so the chosen token stays 2 and not 3, while both kills are still
  // raised.
  Receive(Message(8, R"("whoseturn":"r_9",)" + kills, {R"({"playerid":"r_3","color":3,"selectedtoken":3})"}));
  EXPECT_EQ(Match().online.tokenId, 2);
  EXPECT_EQ(cuts.size(), 2);

  // Kills that cannot be read cost only the kills.
  cuts.clear();
  for (const char* bad : {R"("cutKillerToken":1,"cutVictimColors":[1],"cutVictimTokens":[2])",
                          R"("cutKillerColor":3,"cutKillerToken":1,"cutVictimColors":[1,7],"cutVictimTokens":[2,0])",
                          R"("cutKillerColor":3,"cutKillerToken":4,"cutVictimColors":[1],"cutVictimTokens":[2])"}) {
    Receive(Message(8, turn + bad, {R"({"playerid":"r_3","color":3,"selectedtoken":2,"tokenFrozen":[0,0,0,0]})"}));
  }
  // This cut comes from the second message, whose first victim is raised before the colour 7 stops
  // the loop. The first message lacks the killer's colour and the third names a token 4, so they
  // raise nothing.
  EXPECT_THAT(cuts, ElementsAre("3.1 kills 1.2"));
  EXPECT_EQ(phone.ports.log.Count("Orsolt Exception in case 8 tokencut loop index : "), 3);
  // The last messages list token 2 as 0, which is not a thaw.
  EXPECT_TRUE(PieceOf(kYellow, 2).frozen);

  // A face that no die has ends the kind before anything is set.
  Receive(Message(8, R"("whoseturn":"r_3","dicenumber":7,"turnbycolor":3,"currentcountdown":15)",
                  {R"({"playerid":"r_3","color":3,"selectedtoken":3})"}));
  // A single entry also shows that the three unreadable kills above were not logged as errors.
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Orsolt Exception in case 8 (SELECT_TOKEN): ")));
  EXPECT_EQ(Match().online.tokenId, 2);
}

TEST_F(MatchKinds, AnOfferNamesTheTokensThatMayMoveAndADieIsADie) {
  const std::string turn = R"("whoseturn":"r_1","dicenumber":6,"turnbycolor":1,"currentcountdown":15)";
  Receive(Message(14, turn, {R"({"playerid":"r_1","playertokenactive":[1,0,"1",0]})"}));
  EXPECT_THAT(Match().online.activeToken, ElementsAre(1, 0, 1, 0));
  // One list is a flag short and the other holds a 2. Both are refused before anything is stored,
  // so the offer from the first message is still there afterwards.
  for (const char* bad : {R"([1,0,1])", R"([1,0,2,0])"}) {
    Receive(Message(14, turn, {fmt::format(R"({{"playerid":"r_1","playertokenactive":{}}})", bad)}));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Orsolt Exception in case 14 (CHOOSE_TOKEN): "))) << bad;
  }
  EXPECT_THAT(Match().online.activeToken, ElementsAre(1, 0, 1, 0));

  // A die, a colour or a time that cannot be is refused whole.
  for (const char* bad : {R"("dicenumber":0,"turnbycolor":1,"currentcountdown":15)",
                          R"("dicenumber":3,"turnbycolor":5,"currentcountdown":15)",
                          R"("dicenumber":3,"turnbycolor":1,"currentcountdown":-1)"}) {
    // A die of 0 is refused for this kind, although the moves of tip 8 in the test above carry one
    // and are accepted.
    Receive(Message(7, fmt::format(R"("whoseturn":"r_1",{})", bad), {R"({"playerid":"r_1"})"}));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Orsolt Exception in case 7 (DICE_NUMBER): "))) << bad;
  }
}

TEST_F(MatchKinds, ANewTurnBringsSkipsIceHomesAndSlotsInLine) {
  std::vector<std::string> news;
  const Subscription turning = MultiplayerManager::onWhoseTurnEvent.Subscribe(
      [&](int team, float time, bool twice) { news.push_back(fmt::format("turn {} {} {}", team, time, twice)); });
  const Subscription skipping = MultiplayerManager::OnTurnSkipOnline.Subscribe(
      [&](int team, int skips) { news.push_back(fmt::format("skips {} {}", team, skips)); });
  TurnOrder& turns = Match().turns;
  // Restore() takes whole sets, so the test copies the current one, puts ice on two bases and
  // hands the rest back as it was.
  PerColour<bool> frozen = turns.BaseFreezed;
  frozen[kRed] = frozen[kYellow] = true;
  turns.Restore(turns.FinalState, frozen, turns.hasUsedPowerUpThisTurn);
  Match().Token(kRed, 1).FreezeMe();
  Match().Token(kYellow, 3).ImmuneMe();  // Its shield never reached the server.
  const std::string red =
      R"({"color":1,"skip":0,"isFreeze":true,"playertokenindex":[39,39,39,39],"powerupslots":[-1,-1,-1],)"
      R"("tokenFrozen":[false,false,"FALSE",""]})";
  const std::string yellow =
      R"({"color":3,"skip":2,"isFreeze":"false","playertokenindex":[38,38,39,0],"powerupslots":[-1,3,-1],)"
      R"("tokenFrozen":[0,false,false,false],"playergodmodetokenstatus":[false,false,false,false],)"
      R"("shieldcurrentcounter":0,"shieldmaxturn":3})";
  Receive(
      Message(13, R"("turnbycolor":3,"currentcountdown":"15","isdoubleturn":"no")", {red, yellow, R"({"color":"x"})"}));
  // The text "no" counts as true, while the "false" in Yellow's isFreeze counts as false. Red's
  // skip of 0 raises no event.
  EXPECT_THAT(news, ElementsAre("turn 3 15 true", "skips 3 2"));
  EXPECT_TRUE(Match().turns.BaseFreezed[kRed]);
  EXPECT_FALSE(Match().turns.BaseFreezed[kYellow]);
  EXPECT_EQ(Match().turns.FinalState[kYellow], 2);
  // The start square is not the base.
  EXPECT_THAT((std::array{CountOf(kYellow, 0), CountOf(kYellow, 2), CountOf(kYellow, 3)}),
              ElementsAre(kHome, kBase, 0));
  EXPECT_FALSE(PieceOf(kRed, 1).frozen);
  // Nothing in this test froze this token before. Its entry is the number 0, which counts as
  // frozen, where false would not.
  EXPECT_TRUE(PieceOf(kYellow, 0).frozen);
  EXPECT_FALSE(PieceOf(kYellow, 3).shielded) << "the server's shields are the truth";
  EXPECT_THAT(Holder(kYellow).SlotTypes(), ElementsAre(-1, 3, -1));
  // The third seat costs a warning in each pass, and nothing else.
  for (const char* pass : {"shield", "skip/freeze", "token sync"})
    EXPECT_EQ(phone.ports.log.Count(fmt::format("Orsolt Exception in case 13 {} loop index 2: ", pass)), 1) << pass;

  // A turn that cannot be read ends the kind before the skips.
  news.clear();
  // The room has no turnbycolor. Yellow's seat still carries a skip of 2, so the empty news shows
  // that the skips come after the turn.
  Receive(Message(13, R"("currentcountdown":15)", {yellow}));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Orsolt Exception in case 13 (WHOSETURN): ")));
  EXPECT_THAT(news, IsEmpty());
}

TEST_F(MatchKinds, TheWholeStateNamesEverySeat) {
  std::vector<std::string> seats;
  const Subscription updating = MultiplayerManager::onUpdateGameStateEvent.Subscribe(
      [&](int level, const std::string& name, const std::string& picture, int team, const std::string& id,
          float turn_time) {
        seats.push_back(fmt::format("{} {} {} {} {} {}", level, name, picture, team, id, turn_time));
      });
  // The second seat has no level and is left out of the event. The third sends a square of 40,
  // which fails in the later pass over the tokens, so the seat itself is still raised.
  Receive(Message(15, R"("maxturntime":15)",
                  {R"({"level":3,"name":"Adalbertina1","profileicon":"a.png","color":1,"playerid":"r_1",)"
                   R"("playertokenindex":[39,39,39,39]})",
                   R"({"name":"Bo","color":3,"playerid":"r_3","playertokenindex":[39,39,39,39]})",
                   R"({"level":"2","name":"Cy","color":"3","playerid":"r_4","playertokenindex":[39,39,39,40]})"}));
  EXPECT_THAT(seats, ElementsAre("3 Adalber.. a.png 1 r_1 15", "2 Cy  3 r_4 15"));
  Receive(Message(15, R"("maxturntime":15)", {R"({"level":1,"color":3,"playertokenindex":[0,39,5,39]})"}));
  EXPECT_THAT((std::array{CountOf(kYellow, 0), CountOf(kYellow, 1), CountOf(kYellow, 2)}), ElementsAre(0, kBase, 5));
  // Token 0 stood on the start square after the message before, and 39 must take it back to the
  // base.
  Receive(Message(15, R"("maxturntime":15)", {R"({"level":1,"color":3,"playertokenindex":[39,39,5,39]})"}));
  EXPECT_EQ(CountOf(kYellow, 0), kBase);
  EXPECT_EQ(phone.ports.log.Count("Orsolt Exception in case 15 update loop index 1: "), 1);
  EXPECT_EQ(phone.ports.log.Count("Orsolt Exception in case 15 token sync loop index 2: "), 1);
}

TEST_F(MatchKinds, AnotherPlayersPowerUpIsShownAndTheOwnEchoIsNot) {
  // An entry of -1 is an empty slot. Red starts with a type 0 so that its own echo, which lists
  // three empty slots, would show if it were applied.
  SyncRemoteSlots(3, {2, 5, 4});
  SyncRemoteSlots(1, {0, -1, -1});
  Match().Token(kYellow, 2).ForcePositionChange(3);
  const auto use = [](const std::string& seat) {
    return fmt::format(R"({{"tip":21,"senderid":"r_3","playerdata":[{}]}})", seat);
  };
  // The slots in the message replace those held, so the 5 in the middle gives way to -1. Type 4
  // shields the sender's own token 2.
  Receive(use(R"({"playerid":"r_3","current_powerup_index":4,"current_oppo_tokenid":2,"color":3,)"
              R"("powerupslots":[2,-1,4]})"));
  // Type 7 needs the target's team as well: team 1 and token 3 put ice on Red's last token.
  Receive(use(R"({"playerid":"r_3","current_powerup_index":7,"current_oppo_teamid":1,"current_oppo_tokenid":3,)"
              R"("color":3,"powerupslots":[2,-1,4]})"));
  EXPECT_THAT(Holder(kYellow).SlotTypes(), ElementsAre(2, -1, 4));
  EXPECT_TRUE(PieceOf(kYellow, 2).shielded);
  EXPECT_TRUE(PieceOf(kRed, 3).frozen);

  // Nothing used ends the message there; the own echo changes nothing.
  Receive(fmt::format(R"({{"tip":21,"senderid":"r_3","playerdata":[{},{}]}})",
                      R"({"playerid":"r_3","current_powerup_index":-1,"color":3})",
                      R"({"playerid":"r_3","current_powerup_index":0,"color":3,"powerupslots":[-1,-1,-1]})"));
  Receive(R"({"tip":21,"senderid":"r_1","playerdata":[{"playerid":"r_1","current_powerup_index":0,"color":1,)"
          R"("powerupslots":[-1,-1,-1]}]})");
  EXPECT_THAT(Holder(kYellow).SlotTypes(), ElementsAre(2, -1, 4));
  EXPECT_THAT(Holder(kRed).SlotTypes(), ElementsAre(0, -1, -1));
  EXPECT_FALSE(PowerUpScript::Instance()->DoubleTurn[kYellow] || PowerUpScript::Instance()->DoubleTurn[kRed]);

  // A type that is none is refused before any use.
  Receive(use(R"({"playerid":"r_3","current_powerup_index":9,"color":3,"powerupslots":[-1,-1,-1]})"));
  EXPECT_EQ(phone.ports.log.Count("Exception in case 21 loop index 0: "), 1);
  // The refused message listed three empty slots, so the type is checked before the slots are
  // taken over.
  EXPECT_THAT(Holder(kYellow).SlotTypes(), ElementsAre(2, -1, 4));
}

TEST_F(MatchKinds, AGrantWaitsForThePowerTile) {
  // Slots count from 0, so this one goes to Red's last slot. The type may come as text.
  Receive(R"({"tip":22,"color":1,"slotindex":2,"poweruptype":"7"})");
  // Each of these has one value out of range: the colour 5, the slot 3 and the type 9.
  for (const char* bad : {R"("color":5,"slotindex":0,"poweruptype":0)", R"("color":1,"slotindex":3,"poweruptype":0)",
                          R"("color":1,"slotindex":0,"poweruptype":9)"}) {
    Receive(fmt::format(R"({{"tip":22,{}}})", bad));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Orsolt Exception in case 22 (POWERUP_GRANT): "))) << bad;
  }
  // Only the tile hands the power-up over. The refused grants must neither fill slot 0 nor push
  // out the one that is waiting.
  TokenScript::OnPowerUpTileEnter(kRed, 5);
  Wait(2.1f);
  EXPECT_THAT(Holder(kRed).SlotTypes(), ElementsAre(-1, -1, 7));
}

TEST_F(MatchKinds, ChatAndEmojiComeFromTheirSender) {
  std::vector<std::string> news;
  const Subscription chatting =
      MultiplayerManager::onChatMsgEvent.Subscribe([&](int i, const std::string& line, int team) {
        news.push_back(fmt::format("{} says {} at {}", team, line, i));
      });
  // The first seat is not the sender's and is passed over in silence. The third is, but its colour
  // 9 costs a warning. The line is handed on with its tags unchanged, and the 1 is the place of
  // the seat in the list.
  Receive(R"({"tip":11,"senderid":"r_3","playerdata":[{"playerid":"r_1","chatmessage":"no","color":1},)"
          R"({"playerid":"r_3","chatmessage":"<b>Hi</b>","color":3},{"playerid":"r_3","color":9}]})");
  EXPECT_THAT(news, ElementsAre("3 says <b>Hi</b> at 1"));
  EXPECT_EQ(phone.ports.log.Count("Orsolt Exception in case 11 loop index 2: "), 1);

  news.clear();
  const char* gift = R"({"tip":20,"senderid":"r_3","playerdata":[{"playerid":"r_1","color":1},)"
                     R"({"playerid":"r_3","color":3,"emojito":"%s","emoji":%s}]})";
  const auto throwing = [&](const char* to, const char* emoji) {
    // Each replace fills the first mark that is left, so the receiver has to go in before the
    // emoji. The emoji stands without quotes and is read as a number.
    std::string text = gift;
    text.replace(text.find("%s"), 2, to);
    text.replace(text.find("%s"), 2, emoji);
    Receive(text);
  };
  throwing("r_1", "4");  // Nobody listens yet.
  const Subscription gifting = MultiplayerManager::updateOnGift.Subscribe(
      [&](int from, int to, int emoji) { news.push_back(fmt::format("{} throws {} at {}", from, emoji, to)); });
  throwing("r_1", "4");
  throwing("r_9", "4");
  throwing("r_1", "17");
  // Of the four throws one is raised and one is logged as a fault. The other two pass without
  // either.
  EXPECT_THAT(news, ElementsAre("3 throws 4 at 1"));
  EXPECT_EQ(phone.ports.log.Count("Orsolt Exception in case 20 loop index 1: "), 1);
}

TEST_F(MatchKinds, TheEndCountsAWinOnlyForTheWinner) {
  std::vector<std::string> ends;
  const Subscription ending = MultiplayerManager::OnGameOverOnline.Subscribe(
      [&](const WinnerData& winner) { ends.push_back(fmt::format("{} {}", winner.ToString(), winner.WinnerPrize)); });
  PlayerData& player = GameManager::Instance()->playerdata;
  // Kept as a starting point, so the test does not depend on the wins that the player begins with.
  const int wins = player.TotalWinsOnline;
  // The lists may differ in length, and their first entries describe the winner. This player's
  // colour 1 comes second, which must not count as a win.
  Receive(R"({"tip":17,"gameroom":{"winnername":["Bo","Ann"],"winnerpic":["b.png"],"winnerplayerid":["r_3"],)"
          R"("winnercolor":[3,1],"winneramount":"200"}})");
  EXPECT_EQ(player.TotalWinsOnline, wins);
  Receive(R"({"tip":17,"gameroom":{"winnername":["Ann"],"winnerplayerid":["r_1"],"winnercolor":["1"],)"
          R"("winneramount":200}})");
  EXPECT_EQ(player.TotalWinsOnline, wins + 1);
  // The amount reads the same as text or as a number, and a missing winnerpic leaves the picture
  // empty.
  EXPECT_THAT(ends, ElementsAre("Name: Bo, Picture: b.png, Player ID: r_3, Color: 3 200",
                                "Name: Ann, Picture: , Player ID: r_1, Color: 1 200"));
  // Two endings leave one such line, in step with the single win that was counted.
  EXPECT_EQ(phone.ports.log.Count("Orsolt updating crownrun leaderboard"), 1);
}

}  // namespace
}  // namespace kestrune
