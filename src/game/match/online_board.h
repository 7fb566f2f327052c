// The board's side of an online match, where the game server decides everything. The online manager sets what the
// server said and calls these hooks; they roll, offer, move, kill and place tokens as they are told, and show who
// left and how many turns each seat has skipped. Nothing here decides a rule.
//
// Messages can arrive together, for instance when the link stalls: a roll, its move and the next turn in one frame.
// So a move waits for the dice of its own roll and keeps that roll's numbers, and a turn message calls off whatever
// of the last turn is still to come: the dice, the move, its kills and its power-up. The turn message's own positions
// then put the tokens where the server has them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/online/online_table.h"
#include "rules/board.h"

namespace kestrune {

class ControlManager;
class TokenScript;

class OnlineBoard : public Owner, public OnlineTable {
 public:
  explicit OnlineBoard(ControlManager& match);

  // Subscribes the handlers below to the online manager's events. Called once the match is set up.
  void Listen();

  // What the server's turn messages set before they call the hooks: the die, the team on turn (1..4) and the
  // seconds of the turn. A die or a team out of range is logged and nothing is taken; a turn of no time keeps the
  // time of the last.
  void SetTurnValues(int diceNumber, int turnByColor, float waitTime) override;
  void SetMovedToken(int token) override { tokenId_ = token; }
  void SetOfferedTokens(const std::array<int, kTokensPerColour>& offered) override { activeToken_ = offered; }
  Colour MyTeam() const override;
  bool Online() const override;

 private:
  int whoseTurn_ = 0;
  int tokenId_ = 0;
  std::array<int, kTokensPerColour> activeToken_{};
  bool isDiceRolled_ = false;
  std::array<std::string, kColourCount> actualusername_, partIds_;

 public:
  // What the server's messages said, to read; only the messages change it.
  const int& whoseTurn = whoseTurn_;
  const int& tokenId = tokenId_;                                        // The token that the server moved.
  const std::array<int, kTokensPerColour>& activeToken = activeToken_;  // 1 for each that may move.
  const bool& isDiceRolled = isDiceRolled_;                             // The die of this roll has been shown.
  // By colour: the seat's name, and the participant id of each opponent.
  const std::array<std::string, kColourCount>& actualusername = actualusername_;
  const std::array<std::string, kColourCount>& partIds = partIds_;

  // Handlers of the online manager's events.
  void WhoseTurnOnline(int whoseturnId, float turntime, bool isDoubleTurn);
  void OnRemovePlayer(const std::string& playerid);
  void OnDiceRecieved(int turnByColor, int diceNumber, float turnTime);
  void OnTokenSelectRecieved(int dicenum, int turnByColor, int tokenIndex, int tokenId);
  void OnUpdateGameState(int playerlevel, const std::string& name, const std::string& picUrl, int color,
                         const std::string& playerId, float maxTurntime);
  void ShowChooseTokens(int turnbycolor, int index0, int index1, int index2, int index3);
  void OnTokenCut(int killerteam, int killertoken, int victimteam, int victimtoken);
  void UpdateSkipCountUIOnline(int playercolor, int skipcont);

  // Called by the online manager directly.
  void StopDiceAniamtionAftxsec(int color) override;
  void DiceRollForOpponent(int turnbycolor) override;
  // Once the die of this roll has been shown: offers the tokens in activeToken, or moves tokenId. A later turn
  // message, or leaving the match, cancels a move that is still waiting.
  void FireOnTokenChooseOrSelect(bool ischoosetoken) override;
  // `team` is a colour index. `tokenpos` is as in the messages: a count, or wire::match::kInBase.
  void UpdateTokensPositionOnline(int team, int tokenid, int tokenpos) override;
  // The shield counters that the server keeps for the token; a shield whose rounds are over comes off.
  void SyncShield(TokenScript& token, int shieldrounds, float maxShieldCounter);
  void SyncShield(Colour colour, int token, int shieldrounds, float maxShieldCounter) override;
  void SyncShielded(Colour colour, int token, bool shielded) override;
  void SyncIce(Colour colour, int token, bool frozen) override;
  void ThawIfFrozen(Colour colour, int token) override;
  bool HomeFrozen(Colour colour) const override;
  void ThawHome(Colour colour) override;
  void SetFinalState(Colour colour, int home) override;

  // A token's place as the messages give it.
  static int WirePosition(const TokenScript& token);
  int WirePosition(Colour colour, int token) const override;

 private:
  // What the messages said of one roll, kept for its move.
  struct Roll {
    int team = 0;
    int dice = 0;
    int token = 0;
    std::array<int, kTokensPerColour> active{};
  };

  // A move or an offer that waits for its dice.
  struct Waiting {
    Job job;
    bool ischoosetoken;
    Roll roll;
  };

  Routine AfterTheDice(bool ischoosetoken, Roll roll);
  // Calls off what is left of the turn before.
  void CallOffTheLastTurn();
  // The seat has a player: it takes part, and nobody has left it.
  bool Seated(Colour colour) const;

  ControlManager& match_;
  DelayedCall dice_;
  std::vector<Waiting> waiting_;
  PerColour<bool> departed_;
};

}  // namespace kestrune
