/*
 * Decides whether a stored offline match can be resumed. FromJson calls Validate() once the fields
 * are read; it checks each colour's seat, tokens and powers first, then what concerns the match as
 * a whole, and the first rule that fails throws InvalidRecord.
 */
#include "game/records/rejoin_game_data.h"

#include "game/records/invalid_record.h"
#include "rules/power_up_type.h"

namespace kestrune {
namespace {

constexpr int kMostCounted = 1'000'000;  // Far beyond any real match, and far from overflowing.

bool CountSuitsState(const Tokens& token) {
  switch (token.tokenstate) {
    case TokenState::InitState: return token.currCount == 0;
    case TokenState::NormalState: return InRange(token.currCount, 0, kLastRingCount);
    case TokenState::SafeState: return InRange(token.currCount, kFirstColumnCount, kHomeCount - 1);
    case TokenState::FinalState: return token.currCount == kHomeCount;
  }
  // Reached when the stored number names no state, since FromJson casts any int to an enum
  // unchecked.
  return false;
}

void ValidateColour(const RejoinGameData& match, Colour colour) {
  const int plays = match.whosePlay[colour], local = match.UserTeam[colour];
  Require(InRange(plays, 0, 1) && InRange(local, 0, 1), "a seat is neither taken nor free");
  Require(match.gamemode != MatchMode::kLocal || local || !plays, "nobody plays a colour that takes part");

  int arrived = 0;
  for (int i = 0; i < kTokensPerColour; ++i) {
    // The tokens lie colour by colour, so those of colour index 2 start at 2 * kTokensPerColour.
    const Tokens& token = match.allTokens[ColourIndex(colour) * kTokensPerColour + i];
    Require(token.Team == TeamNumber(colour) && token.TeamPos == i, "the tokens are out of order");
    Require(CountSuitsState(token), "a token is on no square");
    Require(plays || token.tokenstate == TokenState::InitState, "a colour that takes no part has moved");
    Require(InRange(token.shieldrounds, 0, kMostCounted), "a shield's age is out of range");
    arrived += token.tokenstate == TokenState::FinalState;
  }
  // The stored count must agree with the tokens themselves, and a colour whose tokens are all home
  // is refused as well.
  Require(arrived == match.finalState[colour] && arrived < kTokensPerColour, "the count of arrived tokens is wrong");
  for (const int status : match.powers[colour]) Require(InRange(status, 0, 2), "a power is in no known state");
  // -1 is an empty slot, as in kEmptySlots.
  for (const int type : match.powerUpSlots[colour])
    Require(InRange(type, -1, kPowerUpTypeCount - 1), "a power-up is unknown");
}

}  // namespace

void RejoinGameData::Validate() const {
  // An unsaved record may hold plain defaults, such as numPlayer 0, which would fail the checks
  // below.
  if (!saved) return;
  Require(gamemode == MatchMode::kComputer || gamemode == MatchMode::kLocal, "it is not an offline match");
  for (const Colour colour : kColours) ValidateColour(*this, colour);
  // ValidateColour has limited whosePlay to 0 and 1 by now, so counting the ones counts the seats
  // taken.
  Require(numPlayer >= 2 && numPlayer == std::ranges::count(whosePlay, 1), "the number of players is wrong");
  const auto mine = ColourAt(myTeam), on_turn = ColourOfTeam(WhoseTurn);
  Require(mine && whosePlay[*mine] && UserTeam[*mine], "the player has no seat");
  Require(on_turn && whosePlay[*on_turn], "it is nobody's turn");
  // A vector takes whatever length the JSON has, unlike the fixed arrays, so its length is checked
  // here.
  Require(turnSkipCount.empty() || std::ssize(turnSkipCount) == kColourCount, "the skips are not by colour");
  for (const int skips : turnSkipCount) Require(InRange(skips, 0, kMostCounted), "a skip count is out of range");
  Require(InRange<float>(gameTime, 0, kMostCounted) && InRange(exp_in_game, kNoExperience, kMostCounted) &&
              InRange(tokenskilled_in_game, 0, kMostCounted),
          "the time or the score is out of range");
}

}  // namespace kestrune
