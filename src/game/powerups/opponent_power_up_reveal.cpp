/*
 * Turns a reveal event into one short-lived card, which a routine moves, repaints as a team badge,
 * fades and destroys. A run keeps its card and timer hold in its own locals, so two reveals can
 * overlap and share just the smoke node. The starting point comes from the slot the holder
 * recorded last, so the holder must record it before it raises the event.
 */
#include "game/powerups/opponent_power_up_reveal.h"

#include "engine/application.h"
#include "engine/world/camera.h"
#include "game/match/control_manager.h"
#include "game/powerups/ludo_game_events.h"
#include "game/powerups/power_up_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kFlyDuration = 0.45f, kPopDown = 0.12f, kPopUp = 0.2f, kHoldDuration = 1.2f, kFadeDuration = 0.4f;
constexpr float kStartScale = 0.8f, kPopScale = 0.3f;
constexpr float kSmokeDepth = 8;
constexpr Rgba kUnknownColour{0.2f, 0.2f, 0.2f, 1};
constexpr PerColour<Rgba> kTeamColors{
    {{{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.2f, 1}, {0.9f, 0.8f, 0.1f, 1}, {0.2f, 0.4f, 0.9f, 1}}}};

}  // namespace

void OpponentPowerUpReveal::Awake() {
  Listen(LudoGameEvents::OnPowerUpReveal, &OpponentPowerUpReveal::OnPowerUpReveal);
}

void OpponentPowerUpReveal::OnPowerUpReveal(Colour player, const PowerUpData& data) {
  if (!Match().setup.pass_and_play() && player == Match().setup.myTeam) return;
  const Node& slot = PowerUpManager::Instance()->GetHolder(player).GetLastActivatedSlotRect();
  // The offset is relative to this node because the card is made at its middle; Reveal scales the
  // offset down to zero, which brings the card there.
  Run(Reveal(player, data.PowerupSprite, slot.WorldPosition() - node().WorldPosition()));
}

Routine OpponentPowerUpReveal::Reveal(Colour player, Sprite icon, Vec3 from) {
  // Held as a local, so the timer is released when the routine ends and not before.
  const TurnTimer::Hold hold = Match().timer.HoldForAnimation();
  const Card card = view_.revealCardPrefab(node());
  const Ref<Node> rect = card.root->node();
  if (icon) card.icon->SetSprite(icon);
  card.background->SetColour(kUnknownColour);

  co_await Over(kFlyDuration, [&](float t) {
    rect->SetPosition(from * (1 - SmoothStep(t))).SetScale(Lerp(kStartScale, 1.f, SmoothStep(t)));
    // Full opacity comes at t = 0.3, about 0.135 s into the 0.45 s flight.
    card.root->SetAlpha(t / 0.3f);
  });
  Puff();
  co_await Over(kPopDown, [&](float t) { rect->SetScale(Lerp(1.f, kPopScale, t)); });
  // The picture and colour are swapped while the card is at its smallest, 0.3, which hides the
  // change.
  card.icon->SetSprite(view_.teamIcons[player]);
  card.background->SetColour(kTeamColors[player]);
  co_await Over(kPopUp, [&](float t) { rect->SetScale(Lerp(kPopScale, 1.f, Limited<EaseOutBack>(t))); });
  co_await Wait(kHoldDuration);
  co_await Over(kFadeDuration, [&](float t) { card.root->SetAlpha(1 - t); });
  rect->Destroy();
}

void OpponentPowerUpReveal::Puff() const {
  const Vec3 middle = Camera::Main()->ScreenToWorld(Screen::Size() / 2.f, kSmokeDepth);
  // Switching the node off and on again restarts the puff, even if an earlier one left it active.
  view_.smokePuffParticle->SetActive(false).SetWorldPosition(middle).SetActive(true);
}

}  // namespace kestrune
