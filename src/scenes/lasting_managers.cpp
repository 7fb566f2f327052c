#include "scenes/lasting_managers.h"

#include "engine/node.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_table.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/android_deep_link_manager.h"
#include "game/marketing/attribution_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/install_referrer_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/push_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/online/multiplayer_manager.h"
#include "game/server_custom_data.h"

namespace kestrune {

// The remote configuration comes first, since the advertisements ask it which channel this is, and the online manager
// after them, since it asks for an advertisement when it starts.
void AddLastingManagers(Node& root) {
  root.AddChild("ServerCustomData").Add<ServerCustomData>();
  root.AddChild("AdsManager").Add<AdsManager>();
  root.AddChild("MultiplayerManager").Add<MultiplayerManager>();
  root.AddChild("AudioManager").Add<AudioManager>(GameSounds());
  root.AddChild("SocialAnalytics").Add<SocialAnalytics>();
  root.AddChild("AttributionManager").Add<AttributionManager>();
  root.AddChild("InstallReferrerManager").Add<InstallReferrerManager>();
  root.AddChild("AndroidDeepLinkManager").Add<AndroidDeepLinkManager>();
  root.AddChild("LoopManager").Add<LoopManager>();
  // The push and analytics facades share one object, which lasts.
  Node& reports = root.AddChild("Analytics");
  reports.Add<GameAnalyticsManager>();
  reports.Add<PushManager>();
}

}  // namespace kestrune
