/*
 * Opens and closes the overlays of a running match. The sheet and the quit card share one tween,
 * movement_, and their handlers call EndMovement before starting the next, which also sets the
 * time scale back to 1. Opening stops time only when its tween has finished, so the game runs
 * during every slide.
 */
#include "game/hud/pause_menu.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/online/cloud_player_data.h"

namespace kestrune {
namespace {

constexpr Vec3 kAboveScreen{0, 1390, 0};
constexpr Seconds kSlideTime = 0.3f, kPopTime = 0.2f;

}  // namespace

PauseMenu::PauseMenu(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  Listen(view.pause->OnClick, &PauseMenu::OpenPausePanel);
  Listen(view.resume->OnClick, &PauseMenu::ClosePausePanel);
  Listen(view.quit->OnClick, &PauseMenu::OpenQuitPanel);
  Listen(view.stay->OnClick, &PauseMenu::CloseQuitPanel);
  Listen(view.help->OnClick, [this] { ShowTutorial(true); });
  Listen(view.closeHelp->OnClick, [this] { ShowTutorial(false); });
}

void PauseMenu::OpenPausePanel() {
  PlayClick();
  EndMovement();
  view_.pausePanel->SetActive(true);
  movement_ = view_.sheet->SetPosition(kAboveScreen)
                  .MoveTo(Vec3(0), kSlideTime)
                  .InRealTime()
                  .Eased(EaseInOutCubic)
                  .Then([this] { StopGameWhenOpen(); });
}

void PauseMenu::ClosePausePanel() {
  // A second press during the slide out must not restart it. closing_ alone would not tell, as it
  // stays set after the slide until the next EndMovement.
  if (closing_ && movement_.running()) return;
  PlayClick();
  EndMovement();
  closing_ = true;
  movement_ =
      view_.sheet->MoveTo(kAboveScreen, kSlideTime).InRealTime().Then([this] { view_.pausePanel->SetActive(false); });
}

// The sheet goes away here without a slide, so CloseQuitPanel leads straight back to the game and
// not to the sheet.
void PauseMenu::OpenQuitPanel() {
  PlayClick();
  CloudPlayerData::Instance()->SaveGameData();
  EndMovement();
  view_.pausePanel->SetActive(false);
  view_.quitPanel->SetActive(true);
  movement_ = view_.quitCard->SetScale(0).ScaleTo(1, kPopTime).InRealTime().Eased(EaseOutCubic).Then([this] {
    StopGameWhenOpen();
  });
}

void PauseMenu::CloseQuitPanel() {
  PlayClick();
  EndMovement();
  movement_ = view_.quitCard->ScaleTo(0, kPopTime).InRealTime().Eased(EaseOutCubic).Then([this] {
    view_.quitPanel->SetActive(false);
  });
}

void PauseMenu::ShowTutorial(bool is_show) const {
  if (closing_ && is_show) return;  // The game is running again, and would go on behind the page.
  PlayClick();
  view_.tutorialPage->SetActive(is_show);
}

// Asks from the top layer down: with the help page over the sheet, the first press closes the page
// and the second the sheet. A press while the sheet slides out does nothing.
void PauseMenu::OnBackKey() {
  if (view_.tutorialPage->active()) return ShowTutorial(false);
  if (view_.quitPanel->active()) return CloseQuitPanel();
  if (view_.pausePanel->active()) return ClosePausePanel();
  if (view_.pause->interactable()) OpenPausePanel();
}

// With the button disabled and the panels inactive, OnBackKey finds nothing to do either.
void PauseMenu::Retire() {
  EndMovement();
  view_.pause->SetInteractable(false);
  for (const Ref<Node>& panel : {view_.pausePanel, view_.quitPanel, view_.tutorialPage}) panel->SetActive(false);
}

void PauseMenu::EndMovement() {
  movement_.Cancel();
  closing_ = false;
  Time::SetScale(1);
}

void PauseMenu::StopGameWhenOpen() {
  if (!Match().setup.online()) Time::SetScale(0);
}

}  // namespace kestrune
