/*
 * Fades the ice of a home in or out over two seconds; both ways end by hiding the beam and its
 * collider.
 */
#include "game/match/freeze_base.h"

namespace kestrune {
namespace {

constexpr Seconds kEffectDuration = 2;

}  // namespace

void FreezeBase::FreezeTheBase() {
  ShowBeam(true);
  OnFreezeBaseActivated();
  FadeIce(1, 0);
}

void FreezeBase::Unfreeze() {
  Log::Debug("un freezing");
  FadeIce(0, 1);
}

void FreezeBase::FadeIce(float from, float to) {
  // Otherwise a thaw begun during the freezing would compete with the older fade for the factor.
  CancelTweens();
  TweenValue(from, to, kEffectDuration, [this](float factor) { SetIceFactor(factor); }).Then([this] {
    ShowBeam(false);
  });
}

void FreezeBase::ShowBeam(bool shown) const {
  view_.powerupBeam->SetActive(shown);
  view_.collider->SetEnabled(shown);
}

}  // namespace kestrune
