#include "game/match/resume_snapshot.h"

#include "game/hud/in_game_ui_manager.h"
#include "game/match/control_manager.h"
#include "game/match/square_sharing.h"
#include "game/powerups/freeze_base.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/records/game_manager.h"

namespace kestrune {

RejoinGameData TakeSnapshot(const ControlManager& match) {
  const InGameUIManager& screen = *InGameUIManager::Instance();
  const PowerUpScript& powers = *PowerUpScript::Instance();
  const PowerUpManager& holders = *PowerUpManager::Instance();
  const Colour on_turn = match.turns.whoseTurn().value();
  RejoinGameData saved{.saved = true,
                       .myTeam = ColourIndex(match.setup.myTeam),
                       .WhoseTurn = TeamNumber(on_turn),
                       .numPlayer = GameManager::Instance()->numplayer,
                       .gamemode = match.setup.gameMode,
                       .turnSkipCount = {screen.lives.turnSkipCount.begin(), screen.lives.turnSkipCount.end()},
                       .finalState = match.turns.FinalState,
                       .gameTime = screen.clock.game_timer(),
                       .BaseFreezed = match.turns.BaseFreezed,
                       .DoubleTurn = powers.DoubleTurn,
                       .exp_in_game = match.exp_in_game,
                       .tokenskilled_in_game = match.tokenskilled_in_game,
                       .slotsUsable = holders.GetHolder(on_turn).slots_usable(),
                       .hasUsedPowerUpThisTurn = match.turns.hasUsedPowerUpThisTurn};
  std::ranges::transform(match.AllTokens(), saved.allTokens.begin(), &TokenScript::Snapshot);
  for (const Colour colour : kColours) {
    saved.UserTeam[colour] = match.setup.UserTeam[colour];
    saved.whosePlay[colour] = match.setup.whosePlaying[colour];
    saved.powerUpSlots[colour] = holders.GetHolder(colour).SlotTypes();
    std::ranges::transform(powers.older.status[colour], saved.powers[colour].begin(),
                           [](auto status) { return static_cast<int>(status); });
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
  match.OnRejoinGameProgress(true);
  InGameUIManager& screen = *InGameUIManager::Instance();
  std::ranges::copy(saved.turnSkipCount, screen.lives.turnSkipCount.begin());
  screen.lives.UpdateLivesUI();
  screen.clock.StartGameTimer(saved.gameTime);

  for (int i = 0; i < kTokenCount; ++i) match.AllTokens()[i]->ForcePositionChangeOnRejoinGame(saved.allTokens[i]);
  for (const Ref<TokenScript>& token : match.AllTokens()) CheckGrouping(*token);
  match.turns.FinalState = saved.finalState;
  match.turns.BaseFreezed = saved.BaseFreezed;
  match.turns.hasUsedPowerUpThisTurn = saved.hasUsedPowerUpThisTurn;
  if (saved.exp_in_game != RejoinGameData::kNoExperience) match.exp_in_game = saved.exp_in_game;
  match.tokenskilled_in_game = saved.tokenskilled_in_game;

  PowerUpScript& powers = *PowerUpScript::Instance();
  powers.DoubleTurn = saved.DoubleTurn;
  for (const Colour colour : kColours) {
    if (saved.BaseFreezed[colour]) match.House(colour).ShowFrozen();
    for (int slot = 0; slot < PlayerPowerUpHolder::MaxSlots; ++slot) {
      PowerUpManager::Instance()->GetHolder(colour).SyncSlotFromServer(slot, saved.powerUpSlots[colour][slot]);
    }
    std::ranges::transform(saved.powers[colour], powers.older.status[colour].begin(),
                           [](int status) { return static_cast<OlderPowers::Status>(status); });
  }
  match.turns.ResumeTurn(ColourOfTeam(saved.WhoseTurn).value(), saved.slotsUsable);
  match.OnRejoinGameProgress(false);
}

}  // namespace kestrune
