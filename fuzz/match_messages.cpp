// The game server's messages, as the room client hands them to the online manager in a running match: Red plays on
// this phone against Yellow. The match goes on from one input to the next, and starts again whenever a message ends
// it or leaves its scene.
#include <cstdint>

#include "engine/scene_manager.h"
#include "game/online/match_messages.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"
#include "sim/simulator.h"
#include "sim/table.h"

namespace {

using namespace kestrune;

class Match {
 public:
  Match() : scope_(phone_.device()) { table_.WaitForMenu(); }

  void Receive(const std::uint8_t* data, std::size_t size) {
    if (Scenes().current().name != kMatchScene.name || !MultiplayerManager::Instance()) Begin();
    MatchMessages(*MultiplayerManager::Instance()).Receive(Bytes(data, data + size));
    // A message that cannot be read is logged as an error, which the simulator would take for a failure.
    phone_.ports.log.Clear();
    try {
      simulator_.Step();
    } catch (const sim::LoggedError&) {
    }
    phone_.ports.log.Clear();
  }

 private:
  // As the online lobby does, without a room on the server.
  void Begin() {
    if (Scenes().current().name != "Menu") table_.WaitForMenu();
    GameManager& game = *GameManager::Instance();
    game.GameMode = MatchMode::kRandom;
    game.numplayer = 2;
    game.whosePlay = {{true, false, true, false}};
    game.UserTeam = {{true}};
    game.isTutorialActive = false;
    Scenes().Load(kMatchScene.build_index);
    simulator_.Step();
  }

  sim::Simulator simulator_;
  sim::Phone& phone_ = simulator_.phone();
  Device::Scope scope_;
  sim::Table table_{simulator_, phone_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Left standing at the exit, as the game's own objects are.
  static Match& match = *new Match;
  match.Receive(data, size);
  return 0;
}
