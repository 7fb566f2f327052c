/*
 * Lets a player choose a victim and ends in one of two ways. A pick goes through FreezeBase, which
 * freezes the home; the close button and the end of the countdown go through CloseFreezePanel,
 * which makes the power ready again. Both call Hide. Open starts no countdown, so a caller that
 * wants a time limit calls ShowFreezeTimer after it.
 */
#include "game/powerups/freeze_panel.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/match/power_up_reports.h"
#include "game/powerups/power_up_effects_handler.h"
#include "game/powerups/power_up_script.h"

namespace kestrune {
namespace {

constexpr Seconds kPickingTime = 10;
constexpr float kAbsentAlpha = 0.5f;

}  // namespace

FreezePanel::FreezePanel(PowerUpScript& script, const View& view)
    : Owner(PartOf{script}), script_(script), view_(view) {
  for (const Colour colour : kColours) Listen(view_.homes[colour]->OnClick, [this, colour] { FreezeBase(colour); });
  // The click is the button's: the countdown closes the panel too, in silence.
  Listen(view_.close->OnClick, PlayClick);
  Listen(view_.close->OnClick, &FreezePanel::CloseFreezePanel);
  // Hide and not CloseFreezePanel, so the end of the game does not hand the power back.
  Listen(ControlManager::OnGameOver, [this](Colour) { Hide(); });
}

void FreezePanel::Open(Colour freezeTeam) {
  freezeTeam_ = freezeTeam;
  for (const Colour colour : kColours) {
    const bool plays = Match().setup.whosePlaying[colour];
    // The player's own home cannot be pressed but keeps its full alpha; only the absent colours
    // are dimmed.
    view_.homes[colour]->SetInteractable(plays && colour != freezeTeam);
    view_.homes[colour]->node().Get<CanvasGroup>()->SetAlpha(plays ? 1 : kAbsentAlpha);
  }
  view_.freeze_slider->SetValue(1);
  view_.panel->SetActive(true);
}

void FreezePanel::ShowFreezeTimer() {
  CancelTweens();
  TweenValue(1.f, 0.f, kPickingTime, [this](float left) { view_.freeze_slider->SetValue(left); }).Then([this] {
    CloseFreezePanel();
  });
}

void FreezePanel::CloseFreezePanel() {
  Hide();
  script_.older.status[freezeTeam_][OlderPowers::Freeze] = OlderPowers::Status::kReady;
}

void FreezePanel::FreezeBase(Colour victim) {
  ControlManager& match = Match();
  SendPowerUpUse(PowerUpType::FreezeHome, victim);
  Hide();
  match.turns.FreezeHome(victim);
  AudioManager::Instance()->PlaySound(AudioManager::FreezeSounds, AudioManager::FreezeApply);
  if (!match.setup.online()) ReportPowerUpUse(freezeTeam_, "Freeze");
  PowerUpEffectsHandler::Instance()->OnFreezeHomeTargetConfirmed();
}

// Stops the countdown too, which would else run out after a pick and make the power ready again.
void FreezePanel::Hide() {
  CancelTweens();
  view_.panel->SetActive(false);
}

}  // namespace kestrune
