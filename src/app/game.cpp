#include "app/game.h"

#include <malloc.h>

#include "engine/device.h"
#include "engine/device_local.h"
#include "game/scene_names.h"
#include "scenes/loading_scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/menu_scene.h"

namespace kestrune {
namespace {

// What a scene leaves behind when the next one loads is freed, but the allocator keeps most of those pages for itself,
// so that the resident size would creep up over many matches. They go back to the system after each load.
constinit DeviceLocal<Subscription> returning_memory;

}  // namespace

void InstallGame(Device& device, GameSettings settings) {
  const Device::Scope scope(device);
  *game_settings = std::move(settings);
  Scenes().Add(kLoadingScene.name, BuildLoadingScene);
  Scenes().Add(kMenuScene.name, BuildMenuScene);
  Scenes().Add(kMatchScene.name, BuildMatchScene);
  *returning_memory = Scenes().OnSceneLoaded.Subscribe([](const SceneInfo&) { malloc_trim(0); });
  Scenes().Load(kLoadingScene.build_index);
}

}  // namespace kestrune
