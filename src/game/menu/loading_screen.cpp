/*
 * Drives one progress bar in two stretches: fixed steps fill it up to a set time, then the
 * progress of the scene load fills the last fifth. FixedUpdate hands over from one to the other by
 * clearing isLoading_ and starting LoadSceneAsync, which hides the panel when the load is done.
 */
#include "game/menu/loading_screen.h"

#include "engine/application.h"
#include "engine/host.h"
#include "engine/preferences.h"
#include "engine/scene_manager.h"
#include "game/marketing/attribution_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/scene_names.h"

namespace kestrune {
namespace {

constexpr std::string_view kFirstTimeUserKey = "FirstTimeUser";
constexpr int kFrameRate = 60;
// The last stretch of the bar belongs to the scene load.
constexpr float kSceneLoadStart = LoadingScreen::kFullBar - 1;

}  // namespace

void LoadingScreen::Awake() {
  // The flag is read here and overwritten in Start, so the first run is still recognised. A
  // missing key counts as 1, a first run.
  BecomeLastingInstance();
  *isFirstTimeUser = Prefs().GetInt(kFirstTimeUserKey, 1) == 1;
}

void LoadingScreen::Start() {
  Prefs().SetInt(kFirstTimeUserKey, 0);
  Prefs().SetInt("showDailyrewardPanel", 1);
  Application::SetTargetFrameRate(kFrameRate);
  CurrentHost().KeepScreenAwake(true);
  ShowLoadingScreen("Initializing...");
  isLoading_ = true;
  GameAnalyticsManager::Instance()->SendEvents(MarkFirstRun("Game_Open"));
}

void LoadingScreen::FixedUpdate() {
  if (!isLoading_) return;
  progressValue_ += Time::kFixedStep;
  // With the default of 4 the timed stretch ends at 4 of 5, shown as 80%. Clearing isLoading_
  // makes this happen once.
  if (Clock::Reached(progressValue_, max_progressvalue_)) {
    isLoading_ = false;
    GameAnalyticsManager::Instance()->SendEvents(MarkFirstRun("Loading_Over"));
    AttributionManager::Instance()->SendEvent("app open");
    LoadScene(kMenuScene.name);
  }
  UpdateProgress(static_cast<float>(progressValue_));
}

void LoadingScreen::ShowLoadingScreen(std::string message) {
  view_.loadingPanel->SetActive(true);
  UpdateProgress(0, std::move(message));
}

void LoadingScreen::UpdateProgress(float progress, const std::optional<std::string>& message) {
  view_.progressBar->SetValue(progress);
  view_.progressText->SetText(message.value_or(fmt::format("Loading... {:.0f}%", progress / kFullBar * 100)));
}

void LoadingScreen::HideLoadingScreen() {
  if (view_.loadingPanel) view_.loadingPanel->SetActive(false);
}

Routine LoadingScreen::LoadSceneAsync(std::string sceneName) {
  Scenes().LoadAsync(sceneName);  // First, so that a wrong name leaves no panel in the way.
  ShowLoadingScreen("Loading...");
  while (Scenes().loading()) {
    // Runs from 4 to 5: a load halfway to kBuilt gives 4.5, shown as 90%.
    UpdateProgress(kSceneLoadStart + Clamp01(Scenes().LoadProgress() / SceneManager::kBuilt));
    co_await NextFrame();
  }
  HideLoadingScreen();
}

}  // namespace kestrune
