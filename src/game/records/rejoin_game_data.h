// An offline match as it stood when a turn was last handed out, stored so that it can be resumed.
#pragma once

#include <array>
#include <vector>

#include "engine/math.h"
#include "game/records/match_mode.h"
#include "rules/moves.h"

namespace kestrune {

struct SerializableVector3 {
  Vec3 ToVector3() const { return {x, y, z}; }
  void FromVector3(Vec3 v) { *this = {v.x, v.y, v.z}; }

  void Fields(auto field) {
    field("x", x);
    field("y", y);
    field("z", z);
  }

  float x = 0, y = 0, z = 0;
};

// One token.
struct Tokens {
  void Fields(auto field) {
    field("Team", Team);
    field("TeamPos", TeamPos);
    field("target", target);
    field("InitPos", InitPos);
    field("currPos", currPos);
    field("MyFirstCount", MyFirstCount);
    field("currCount", currCount);
    field("LastCount", LastCount);
    field("tokenstate", tokenstate);
    field("poweract", poweract);
    field("isAdjusted", isAdjusted);
    field("poweractcount", poweractcount);
    field("immune", immune);
    field("immunetimer", immunetimer);
    field("shieldrounds", shieldrounds);
    field("InSafeZone", InSafeZone);
    field("isFrozen", isFrozen);  // Optional.
  }

  int Team = 0, TeamPos = 0;
  // Positions are written but never read back: a token's place follows from its count.
  SerializableVector3 target, InitPos, currPos;
  int MyFirstCount = 0, currCount = 0, LastCount = 0;
  TokenState tokenstate = TokenState::InitState;
  bool poweract = false, isAdjusted = false;
  int poweractcount = 0;
  bool immune = false;
  float immunetimer = 0;
  int shieldrounds = 0;
  bool InSafeZone = false;
  bool isFrozen = false;
};

struct RejoinGameData {
  static constexpr int kNoExperience = -1;
  static constexpr std::array kEmptySlots{-1, -1, -1};

  void Fields(auto field) {
    field("saved", saved);
    field("isOptedToRejoin", isOptedToRejoin);
    field("UserTeam", UserTeam);
    field("whosePlay", whosePlay);
    field("myTeam", myTeam);
    field("WhoseTurn", WhoseTurn);
    field("numPlayer", numPlayer);
    field("gamemode", gamemode);
    field("allTokens", allTokens);
    field("RedPower", powers[Colour::kRed]);
    field("GreenPower", powers[Colour::kGreen]);
    field("YellowPower", powers[Colour::kYellow]);
    field("BluePower", powers[Colour::kBlue]);
    field("turnSkipCount", turnSkipCount);
    field("RedFinalState", finalState[Colour::kRed]);
    field("GreenFinalState", finalState[Colour::kGreen]);
    field("YellowFinalState", finalState[Colour::kYellow]);
    field("BlueFinalState", finalState[Colour::kBlue]);
    field("gameTime", gameTime);
    // Optional from here on.
    field("BaseFreezed", BaseFreezed);
    field("DoubleTurn", DoubleTurn);
    field("exp_in_game", exp_in_game);
    field("tokenskilled_in_game", tokenskilled_in_game);
    field("powerUpSlots", powerUpSlots);
    field("slotsUsable", slotsUsable);
    field("hasUsedPowerUpThisTurn", hasUsedPowerUpThisTurn);
  }
  // A saved match must be one that could really be played on.
  void Validate() const;

  bool saved = false;
  bool isOptedToRejoin = false;
  PerColour<int> UserTeam, whosePlay;  // 1 or 0.
  int myTeam = 0;                      // A colour index.
  int WhoseTurn = 0;                   // A team number.
  int numPlayer = 0;
  MatchMode gamemode = MatchMode::kComputer;
  std::array<Tokens, kTokenCount> allTokens;
  PerColour<std::array<int, 5>> powers;  // The older powers.
  std::vector<int> turnSkipCount;        // By colour index, or empty.
  PerColour<int> finalState;
  float gameTime = 0;

  PerColour<bool> BaseFreezed, DoubleTurn;
  int exp_in_game = kNoExperience;
  int tokenskilled_in_game = 0;
  PerColour<std::array<int, 3>> powerUpSlots{{kEmptySlots, kEmptySlots, kEmptySlots, kEmptySlots}};
  bool slotsUsable = true;  // Those of the colour on turn.
  bool hasUsedPowerUpThisTurn = false;
};

}  // namespace kestrune
