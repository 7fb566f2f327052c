/*
 * Turns a running match into a RejoinGameData record and a record back into a match. TakeSnapshot
 * gathers what the turns, the screen, the power-ups and the tokens hold; SavedSetup rebuilds the
 * seating from it, and LoadRejoinGameData then puts the rest back. The two directions must stay in
 * step: a field that is saved but not restored is lost on resuming.
 */
#include "game/match/resume_snapshot.h"

#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/match/match_power_ups.h"
#include "game/match/match_screen.h"
#include "game/match/square_sharing.h"
#include "game/records/game_manager.h"

namespace kestrune {

RejoinGameData TakeSnapshot(const ControlManager& match) {
  const MatchScreen& screen = *MatchScreen::Current();
  const MatchPowerUps& powers = *MatchPowerUps::Current();
  // A colour must be on turn when the snapshot is taken, as value() has nothing to give otherwise.
  const Colour on_turn = match.turns.whoseTurn().value();
  // The two colours are stored differently: myTeam as an index, read back with ColourAt, and
  // WhoseTurn as a team number, read back with ColourOfTeam.
  RejoinGameData saved{.saved = true,
                       .myTeam = ColourIndex(match.setup.myTeam),
                       .WhoseTurn = TeamNumber(on_turn),
                       .numPlayer = GameManager::Instance()->numplayer,
                       .gamemode = match.setup.gameMode,
                       .finalState = match.turns.FinalState,
                       .BaseFreezed = match.turns.BaseFreezed,
                       .exp_in_game = match.exp_in_game,
                       .tokenskilled_in_game = match.tokenskilled_in_game,
                       .hasUsedPowerUpThisTurn = match.turns.hasUsedPowerUpThisTurn};
  screen.SaveInto(saved);
  powers.SaveInto(saved, on_turn);
  // Tokens are stored in the order of AllTokens, and loading matches them up again by that
  // position.
  std::ranges::transform(match.AllTokens(), saved.allTokens.begin(), &TokenScript::Snapshot);
  for (const Colour colour : kColours) {
    saved.UserTeam[colour] = match.setup.UserTeam[colour];
    saved.whosePlay[colour] = match.setup.whosePlaying[colour];
  }
  return saved;
}

void SaveRejoinGameData(const ControlManager& match) {
  GameManager::Instance()->SaveRejoinGameData(TakeSnapshot(match));
}

MatchSetup SavedSetup(const RejoinGameData& saved) {
  MatchSetup setup{.gameMode = saved.gamemode, .myTeam = ColourAt(saved.myTeam).value()};
  for (const Colour colour : kColours) {
    setup.whosePlaying[colour] = saved.whosePlay[colour];
    setup.UserTeam[colour] = saved.UserTeam[colour];
  }
  return setup;
}

void LoadRejoinGameData(ControlManager& match, const RejoinGameData& saved) {
  Log::Debug("Data successfully loaded, you can use it.");
  // Held true while the state is put back, and set to false again at the end once the turn is
  // resumed.
  match.OnRejoinGameProgress(true);
  MatchScreen::Current()->RestoreFrom(saved);

  for (int i = 0; i < kTokenCount; ++i) match.AllTokens()[i]->ForcePositionChangeOnRejoinGame(saved.allTokens[i]);
  // A pass of its own, after the last token has been placed: within the loop above, a token would
  // be checked against others that had not yet moved to their saved squares.
  for (const Ref<TokenScript>& token : match.AllTokens()) CheckGrouping(*token);
  match.turns.Restore(saved.finalState, saved.BaseFreezed, saved.hasUsedPowerUpThisTurn);
  match.RestoreEarnings(saved.exp_in_game, saved.tokenskilled_in_game);

  MatchPowerUps& powers = *MatchPowerUps::Current();
  for (const Colour colour : kColours) {
    if (saved.BaseFreezed[colour]) match.House(colour).ShowFrozen();
  }
  powers.RestoreFrom(saved);
  // Comes after the tokens, freezes, earnings and power-ups, so that the resumed turn starts from
  // the restored state.
  match.turns.ResumeTurn(ColourOfTeam(saved.WhoseTurn).value(), saved.slotsUsable);
  match.OnRejoinGameProgress(false);
}

}  // namespace kestrune
