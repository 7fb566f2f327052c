#include "game/menu/menu_manager.h"

#include "engine/scene_manager.h"
#include "engine/scheduler.h"
#include "game/audio/audio_manager.h"
#include "game/menu/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"

namespace kestrune {
namespace {

constexpr int kMostGamesCounted = 10;

int Chosen(const std::vector<Ref<Toggle>>& row) {
  return static_cast<int>(std::ranges::find_if(row, &Toggle::on) - row.begin());
}

}  // namespace

void MenuManager::Awake() {
  BecomeInstance();
  GameManager& game = *GameManager::Instance();
  game.GetDailytaskData();
  AudioManager::Instance()->audioSource->SetVolume(game.settingsdata.Sound > 0 ? 1 : 0);

  Listen(view_.computer->OnClick, [this] { StartChosenMatch(MatchMode::kComputer); });
  Listen(view_.local->OnClick, [this] { StartChosenMatch(MatchMode::kLocal); });
  Listen(view_.resume->OnClick, ReJoinGame);
  view_.resume->SetInteractable(game.IsRejoinGamedataAvailable());
  MultiplayerManager::Instance()->Authenticate();
}

void MenuManager::StartChosenMatch(MatchMode mode) const {
  PlayClick();
  StartMatch(mode, 2 + Chosen(view_.player_counts), ColourAt(Chosen(view_.colours)).value());
}

void MenuManager::StartMatch(MatchMode mode, int players, Colour mine) {
  GameManager& game = *GameManager::Instance();
  game.GameMode = mode;
  game.numplayer = players;
  game.isOptedToRejoin = false;
  game.whosePlay = game.UserTeam = {};
  for (int seat = 0; seat < players; ++seat) {
    const Colour colour = ColourAfter(mine, players == 2 ? 2 * seat : seat);
    game.whosePlay[colour] = true;
    game.UserTeam[colour] = colour == mine || mode == MatchMode::kLocal;
  }
  LoadLevel(kMatchScene.build_index);
}

Routine MenuManager::TutorialCoroutine() {
  co_await NextFrame();
  GameManager::Instance()->isTutorialActive = true;
  Prefs().SetInt("IsFirstTime", 0);
  StartMatch(MatchMode::kComputer, 2, Colour::kRed);
}

void MenuManager::ReJoinGame() {
  PlayClick();
  GameManager& game = *GameManager::Instance();
  const RejoinGameData match = game.LoadRejoinGameData();
  game.GameMode = match.gamemode;
  game.numplayer = match.numPlayer;
  game.isOptedToRejoin = true;
  for (const Colour colour : kColours) {
    game.whosePlay[colour] = match.whosePlay[colour];
    game.UserTeam[colour] = match.UserTeam[colour];
  }
  LoadLevel(kMatchScene.build_index);
}

void MenuManager::LoadLevel(int sceneindex) {
  Stored<int>& gamecount = GameManager::Instance()->gamecount;
  if (gamecount < kMostGamesCounted) gamecount += 1;
  CloudPlayerData::Instance()->SaveGameData();
  CancelAllTweens();
  Scenes().Load(sceneindex);
}

}  // namespace kestrune
