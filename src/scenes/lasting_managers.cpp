#include "scenes/lasting_managers.h"

#include "engine/node.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_table.h"
#include "game/marketing/attribution_manager.h"
#include "game/marketing/game_analytics_manager.h"

namespace kestrune {

void AddLastingManagers(Node& root) {
  root.AddChild("AudioManager").Add<AudioManager>(GameSounds());
  root.AddChild("GameAnalyticsManager").Add<GameAnalyticsManager>();
  root.AddChild("AttributionManager").Add<AttributionManager>();
}

}  // namespace kestrune
