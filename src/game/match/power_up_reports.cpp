/*
 * Passes a used power-up on to the game server or to the analytics, each behind its own test of
 * the match's mode.
 */
#include "game/match/power_up_reports.h"

#include "game/marketing/game_analytics_manager.h"
#include "game/match/control_manager.h"
#include "game/match/match_power_ups.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {

void SendPowerUpUse(PowerUpType type, std::optional<Colour> target, int token) {
  const MatchSetup& setup = Match().setup;
  if (!setup.online()) return;
  // The slot is looked up, not passed in, so the activation must be recorded before this call.
  const int slot = MatchPowerUps::Current()->LastActivatedSlot(setup.myTeam);
  // A target goes out as its team number, and -1 stands for no target colour.
  MultiplayerManager::Instance()->SendPowerupUseToServer(slot, static_cast<int>(type),
                                                         target ? TeamNumber(*target) : -1, token);
}

void ReportPowerUpUse(Colour user, std::string_view name) {
  const MatchSetup& setup = Match().setup;
  if (user != setup.myTeam || setup.pass_and_play()) return;
  GameAnalyticsManager::Instance()->SendEvents(setup.online() ? "Powerup_Use_OnlineMatch" : "Powerup_Use_QuickMatch",
                                               name);
}

}  // namespace kestrune
