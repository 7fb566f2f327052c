#include "scenes/lasting_managers.h"

#include "engine/node.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_table.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/attribution_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/push_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/server_custom_data.h"

namespace kestrune {

void AddLastingManagers(Node& root) {
  root.AddChild("ServerCustomData").Add<ServerCustomData>();
  root.AddChild("AdsManager").Add<AdsManager>();
  root.AddChild("MultiplayerManager").Add<MultiplayerManager>();
  root.AddChild("PushManager").Add<PushManager>();
  root.AddChild("LoopManager").Add<LoopManager>();
  root.AddChild("AudioManager").Add<AudioManager>(GameSounds());
  root.AddChild("GameAnalyticsManager").Add<GameAnalyticsManager>();
  root.AddChild("AttributionManager").Add<AttributionManager>();
}

}  // namespace kestrune
