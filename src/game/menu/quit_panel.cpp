/*
 * Quits at whichever comes first, the answer of the cloud save or the end of a timer started just
 * before it.
 */
#include "game/menu/quit_panel.h"

#include "engine/application.h"
#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/online/cloud_player_data.h"

namespace kestrune {

QuitPanel::QuitPanel(Owner& whole, View view, PanelStack& stack)
    : Owner(PartOf{whole}), view_(std::move(view)), stack_(stack) {
  Listen(view_.quit->OnClick, [this] { QuitGame(true); });
  Listen(view_.stay->OnClick, [this] { QuitGame(false); });
}

void QuitPanel::QuitGame(bool quit) {
  PlayClick();
  if (!quit) {
    view_.quitPanel->SetActive(false);
    stack_.Pop(*view_.quitPanel);
    return;
  }
  // A second click during the wait must not start another save and timer.
  if (quitting_) return;
  quitting_ = true;
  GameAnalyticsManager::Instance()->SendEvents("Menu_Click", "Quit");
  SocialAnalytics::LogAppEvent("Menu_Click", {{"click_type", "Quit"}});
  After(kLongestSaveWait, [this] {
    Log::Warning("The cloud save did not answer; quitting without it");
    End();
  }).InRealTime();
  // The answer may outlive this panel, so `this` is touched only while the life flag holds. A
  // failed save quits too.
  CloudPlayerData::Instance()->SaveGameData([life = life(), this](bool) {
    if (*life) End();
  });
}

void QuitPanel::End() {
  // Drops the timer if the save answered first.
  CancelCalls();
  Application::Quit();
}

}  // namespace kestrune
