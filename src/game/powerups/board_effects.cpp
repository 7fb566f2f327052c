/*
 * Plays the end of a token's way and the end of the match. The constructor hooks up the token
 * event, whose handler starts two routines side by side on the same token, one for its path and
 * one for the fading; BurnHouses and StopSounds are called from outside. The view is kept by
 * reference and has to outlive this object.
 */
#include "game/powerups/board_effects.h"

#include "engine/scene_manager.h"
#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/match/sun.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Vec3 kInsideCrystal{0, 3.2f, 0};
constexpr float kGlow = 6;
constexpr float kBurnt = 0.5f;

}  // namespace

BoardEffects::BoardEffects(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  Listen(TokenScript::OnTokenFinalPos, &BoardEffects::OnTokenReachesFinalPos);
}

void BoardEffects::OnTokenReachesFinalPos(TokenScript& token) {
  const Vec3 place = token.node().WorldPosition();
  // Switched off first, so that an effect still on from an earlier token starts afresh at the new
  // place.
  view_.tokenFinalPosEffect->SetActive(false).SetWorldPosition({place.x, 1, place.z}).SetActive(true);
  AudioManager::Instance()->PlaySound(AudioManager::FinalPosSound);
  Run(FloatUp(token));
  Run(Vanish(token));
  view_.crystal->material().SetVector("_EmissionColor", kPureColours[token.Team()] * kGlow);
}

Routine BoardEffects::FloatUp(Ref<TokenScript> token) {
  token->view().myAnim->CrossFade("Float", 0.2f);
  const Vec3 start = token->node().position();
  co_await Over(4, [&](float t) { token->node().SetPosition(Lerp(start, kInsideCrystal, t)); });
  token->SetActive(false);
}

// The crystal fades out from second 1 to 2 and comes back from second 5 (1 + 1 + 3) to 6.
Routine BoardEffects::Vanish(Ref<TokenScript> token) {
  co_await Wait(1);
  co_await Over(1, [&](float t) { view_.crystal->material().SetFloat("_Alpha", 1 - t); });
  co_await Over(3, [&](float t) { token->view().figure->material().SetFloat("_Alpha", 1 - t); });
  co_await Over(1, [&](float t) { view_.crystal->material().SetFloat("_Alpha", t); });
}

void BoardEffects::BurnHouses(Colour winner) {
  view_.fireWork->node()
      .SetWorldPosition(view_.homes[winner].renderer->node().WorldPosition() - kUp * 6.f)
      .SetActive(true);
  // The setting rules only the two sounds; the fireworks' node is switched on either way.
  if (GameManager::Instance()->settingsdata.Sound > 0) {
    view_.firesound_obj->Play();
    view_.fireWork->Play();
  }
  TweenSun(0.7f, 0, 0.5f);
  OnHousesBurning();

  for (const Colour colour : Match().setup.activePlayer()) {
    if (colour == winner) continue;
    const Home& home = view_.homes[colour];
    home.fire->SetActive(true);
    // The capture refers to the entry in the view, so it still holds while the tween runs on after
    // the loop.
    TweenValue(0.f, kBurnt, 4, [&home](float cutoff) { home.renderer->material().SetFloat("_Cutoff", cutoff); });
  }
}

void BoardEffects::StopSounds() const {
  view_.firesound_obj->Stop();
  view_.fireWork->Stop();
}

}  // namespace kestrune
