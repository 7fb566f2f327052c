/*
 * Slides the panel in and out with its toggle, and marks each power's line the first time that
 * power is announced.
 */
#include "game/hud/power_info_panel.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/powerups/power_up_script.h"

namespace kestrune {
namespace {

constexpr Seconds kSlideTime = 0.3f, kFlashDuration = 0.03f;

}  // namespace

PowerInfoPanel::PowerInfoPanel(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  Listen(view.powerup_toggle_Btn->OnValueChanged, &PowerInfoPanel::OnShowPowToggleChanged);
  Listen(PowerUpScript::OnPWRPActivate, &PowerInfoPanel::OnPwrpActivate);
}

void PowerInfoPanel::OnShowPowToggleChanged(bool state) {
  PlayClick();
  Node& panel = *view_.powerupInfoPanel;
  // Otherwise a quick second press would leave two slides pulling the panel to opposite sides.
  panel.CancelTweens();
  panel.MoveTo({state ? kShownX : kHiddenX, panel.position().y, 0}, kSlideTime).InRealTime().Eased(EaseInOutCubic);
  if (!state) return;
  view_.red_dot->SetActive(false);
  if (Match().in_tutorial()) OnClickedOnPowerupBtn();
}

void PowerInfoPanel::OnPwrpActivate(int no) {
  if (Match().setup.pass_and_play()) return;
  if (!view_.powerup_toggle_Btn->on()) view_.red_dot->SetActive(true);
  // The exchange lets only the first announcement of a power through; a second Flash would put
  // another pair of tags before the text.
  if (!std::exchange(struck_.at(no), true)) Run(Flash(view_.powerup_info_txt[no]));
}

Routine PowerInfoPanel::Flash(Ref<Label> line) {
  co_await Over(kFlashDuration, [&](float t) { line->SetAlpha(t); });
  line->SetRichText("<b><s>" + line->text());
}

}  // namespace kestrune
