#include "app/game.h"

#include "engine/device.h"
#include "game/scene_names.h"
#include "scenes/loading_scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/menu_scene.h"

namespace kestrune {

void InstallGame(Device& device, GameSettings settings) {
  const Device::Scope scope(device);
  *game_settings = std::move(settings);
  Scenes().Add(kLoadingScene.name, BuildLoadingScene);
  Scenes().Add(kMenuScene.name, BuildMenuScene);
  Scenes().Add(kMatchScene.name, BuildMatchScene);
  Scenes().Load(kLoadingScene.build_index);
}

}  // namespace kestrune
