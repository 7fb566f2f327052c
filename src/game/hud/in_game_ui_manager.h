// The front of the match screen, which decides no rule of the game. It joins the clock, the alerts, the lives, the
// pause menu, the results and, online, the connection news, the chat and the gifts to the match, and is the one way
// out of it.
#pragma once

#include <vector>

#include "engine/world/virtual_camera.h"
#include "game/hud/alert_panel.h"
#include "game/hud/connection_alerts.h"
#include "game/hud/experience_bar.h"
#include "game/hud/gifts.h"
#include "game/hud/lives.h"
#include "game/hud/match_clock.h"
#include "game/hud/pause_menu.h"
#include "game/hud/power_info_panel.h"
#include "game/hud/quick_chat.h"
#include "game/hud/results.h"
#include "game/match/match_screen.h"
#include "game/menu/settings_panel.h"

namespace kestrune {

class InGameUIManager final : public Single<InGameUIManager>, public MatchScreen {
 public:
  struct View {
    Ref<Label> game_timer_txt, versionText;
    Ref<Label> xpAnimationText;  // In the world.
    Ref<VirtualCamera> virtualCamera;
    AlertPanel::View alerts;
    Lives::View lives;
    PauseMenu::View pause;
    SettingsPanel::View settings;
    PowerInfoPanel::View powerInfo;
    Results::View results;
    ExperienceBar::View experience;
    QuickChat::View chat;
    Gifts::View gifts;
    std::vector<Ref<Button>> exits;  // Each leads to the menu.
    Ref<Button> share;
  };

  explicit InGameUIManager(View view) : view_(std::move(view)) {}

  // Only the first call does anything.
  void GoToMenuScene();
  // For the results.
  void OnMatchEnded();

 private:
  View view_;

 public:
  MatchClock clock{*this, view_.game_timer_txt};
  AlertPanel alerts{*this, view_.alerts};
  Lives lives{*this, view_.lives};
  PauseMenu pause{*this, view_.pause};
  SettingsPanel settings{*this, view_.settings};
  PowerInfoPanel powerInfo{*this, view_.powerInfo};
  Results results{*this, view_.results};
  ExperienceBar experience{*this, view_.experience};
  ConnectionAlerts connection{*this, alerts};
  QuickChat chat{*this, view_.chat};
  Gifts gifts{*this, view_.gifts};

  // For the match.
  int Skips(Colour colour) const override { return lives.turnSkipCount[colour]; }
  void SetSkips(Colour colour, int skips) override { lives.turnSkipCount[colour] = skips; }
  void UpdateLivesUI() override { lives.UpdateLivesUI(); }
  void SaveInto(RejoinGameData& saved) const override;
  void RestoreFrom(const RejoinGameData& saved) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGameStart();
  Routine TriggerXpAnimation(Vec3 pos, std::string text);

  bool leaving_ = false;
};

}  // namespace kestrune
