#include "app/game.h"

#include "engine/device.h"
#include "engine/device_local.h"
#include "engine/freed_memory.h"
#include "game/scene_names.h"
#include "scenes/loading_scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/menu_scene.h"

namespace kestrune {
namespace {

// What a scene leaves behind when the next one loads is freed, and goes back to the system after each load, so that the
// resident size stays level over many matches.
constinit DeviceLocal<Subscription> returning_memory;

}  // namespace

void InstallGame(Device& device, GameSettings settings) {
  const Device::Scope scope(device);
  *game_settings = std::move(settings);
  Scenes().Add(kLoadingScene.name, BuildLoadingScene);
  Scenes().Add(kMenuScene.name, BuildMenuScene);
  Scenes().Add(kMatchScene.name, BuildMatchScene);
  *returning_memory = Scenes().OnSceneLoaded.Subscribe([](const SceneInfo&) { ReturnFreedMemory(); });
  Scenes().Load(kLoadingScene.build_index);
}

}  // namespace kestrune
