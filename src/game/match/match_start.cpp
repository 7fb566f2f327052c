/*
 * Books the start of a match and reports it. ReportMatchStart first has CountMatch update the
 * player's totals, the daily task and, for the two online modes, the game server. It then sends
 * the same news, split into new and existing players, to three outside services.
 * StartingExperience stands apart and only maps a mode to a number.
 */
#include "game/match/match_start.h"

#include "game/marketing/attribution_manager.h"
#include "game/marketing/device_id_generator.h"
#include "game/marketing/first_run.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"

namespace kestrune {
namespace {

void ReportLead(std::string_view source, std::string_view page, std::string_view form) {
  LoopManager::Instance()->SendPlayerDetailsLoop(source, page, form, "0", MultiplayerManager::Instance()->myplayerid);
}

void Count(DailyTaskType task, std::string_view lead) {
  GameManager::Instance()->ReportDailyTask(task);
  ReportLead(lead, "Game played", lead);
}

void GreetServer(const PlayerData& player) {
  MultiplayerManager::Instance()->SendUpdateGameStateToServer();
  MultiplayerManager::Instance()->SendPlayerDeatilsToServer(player.PlayerLevel);
}

void CountMatch(MatchMode mode) {
  GameManager& game = *GameManager::Instance();
  // A reference, so the totals below are raised in the GameManager's own record.
  PlayerData& player = game.playerdata;
  switch (mode) {
    case MatchMode::kRandom:
      player.TotalMatchesOnline += 1;
      GreetServer(player);
      return Count(DailyTaskType::PlayOnlineMatches, "Played Online");
    case MatchMode::kComputer:
      // With isOptedToRejoin set, neither the total nor the daily task is counted, but
      // ReportMatchStart still sends its own events.
      if (game.isOptedToRejoin) return;
      player.TotalMatchesAI += 1;
      return Count(DailyTaskType::PlayQuickMatches, "Quick Play");
    case MatchMode::kLocal: return Count(DailyTaskType::PlayLocalMultiplayer, "Local Mode");
    case MatchMode::kPrivate: {
      player.TotalFriendMatches += 1;
      GreetServer(player);
      Count(DailyTaskType::PlayWithFriends, "Private Match");
      Card& keys = Inventory::Current().cards[Inventory::kRoomKey];
      // A private match uses up one room key: a quantity of 3 becomes 2.
      return keys.SetQuantity(keys.Quantity() - 1);
    }
  }
}

}  // namespace

int StartingExperience(MatchMode mode) {
  // The computer and local modes both fall through to 10.
  return mode == MatchMode::kRandom ? 50 : mode == MatchMode::kPrivate ? 40 : 10;
}

void ReportMatchStart(MatchMode mode) {
  CountMatch(mode);

  std::string id = MultiplayerManager::Instance()->myplayerid;
  // A player without an id is reported to the attribution service under a generated device id.
  if (id.empty()) id = DeviceIdGenerator::GenerateDeviceId();
  // Read once, so that all the reports below agree on whether the player is new.
  const bool is_new = *FirstRun::isFirstTimeOpenedByAttribution;
  AttributionManager::Instance()->SendEvent(is_new ? "game played new" : "game played existing", {{"playerid", id}});
  ReportLead(is_new ? "GamePlayed New Player" : "GamePlayed Existing Player", "Gameplay Page",
             is_new ? "New" : "Existing");
  SocialAnalytics::LogAppEvent(is_new ? "GamePlayed_New_Player" : "GamePlayed_Existing_Player");
}

}  // namespace kestrune
