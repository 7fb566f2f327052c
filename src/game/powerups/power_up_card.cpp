/*
 * Animates a granted card as one chain of awaited stages, and prepares the card pictures
 * beforehand. The stages share the node's scale, rotation and position, and each picks up where
 * the one before left off, so changing one stage's end value means changing the next one's start.
 * The spawner's Start makes hidden sample cards, and its Update destroys them once PaintAhead
 * reports that it has painted.
 */
#include "game/powerups/power_up_card.h"

#include <cmath>

#include "engine/widgets/paint_ahead.h"

namespace kestrune {
namespace {

constexpr Seconds kSpawnDuration = 0.25f, kFlipDuration = 0.35f, kHoldDuration = 0.6f, kFlyDuration = 0.55f,
                  kShrinkDuration = 0.2f;
// With the factor 1.3 the card lands at 78 by 78: the scales are 78/270, about 0.289, and 78/360,
// about 0.217, so the tall card is squeezed into a square.
constexpr Vec2 kSlotSize{60, 60};
constexpr float kWobbleDegrees = 12;

// The card changes its size by its scale, so that everything on it follows.
constexpr Vec3 kLandingScale{1.3f * kSlotSize / PowerUpCardAnimator::kFullSize, 1};

}  // namespace

void PowerUpCardAnimator::Play(const PowerUpData& data, Node& targetSlotRect, Action onComplete) {
  Dress(data);
  Run(Sequence(targetSlotRect, std::move(onComplete)));
}

void PowerUpCardAnimator::Dress(const PowerUpData& data) {
  // Back side up, since Flip later swaps the two sides.
  view_.cardFace->SetActive(false);
  view_.cardBack->SetActive(true);
  view_.faceIcon->SetSprite(data.PowerupSprite);
  view_.faceIcon->SetEnabled(static_cast<bool>(data.PowerupSprite));
  view_.faceName->SetText(data.Name);
  view_.faceBackground->SetColour(WithAlpha(data.ThemeColor, 1));
  view_.glowRing->SetColour(WithAlpha(data.ThemeColor, 0.6f));
}

void PowerUpCardSpawner::Start() {
  for (int type = 0; type < kPowerUpTypeCount; ++type) {
    const PowerUpData* const data = PowerUpRegistry::Get(static_cast<PowerUpType>(type));
    // A type without data gets no sample.
    if (!data) continue;
    const Ref<PowerUpCardAnimator> sample = cardPrefab_(node());
    sample->Dress(*data);
    sample->node().SetActive(false);
    samples_.push_back(sample->node());
  }
  // A card grows from nothing, and shrinks again into its slot; pictures are painted at steps of half an octave.
  node().Add<PaintAhead>(PaintAhead::Looks{.scales = {0.25f, 0.354f, 0.5f, 0.707f, 1}});
}

void PowerUpCardSpawner::Update() {
  // The empty check comes first, so once the samples are gone a frame costs next to nothing here.
  if (samples_.empty() || !node().Get<PaintAhead>()->painted()) return;
  for (const Ref<Node>& sample : samples_) {
    if (sample) sample->Destroy();
  }
  samples_.clear();
}

Routine PowerUpCardAnimator::Sequence(Ref<Node> slot, Action onComplete) {
  co_await Over(kSpawnDuration, [&](float x) {
    const float grown = Limited<EaseOutBack>(x);
    // Multiplying by the eased value makes the card start from zero and not from 0.3: at grown =
    // 0.5 the scale is 0.5 * 0.65 = 0.325, and at 1 it is 1.
    node().SetScale(grown * Lerp(0.3f, 1.f, grown));
  });
  co_await Flip();
  co_await Over(kHoldDuration, [&](float x) {
    // The sine is mapped to 0..1 and then to an alpha of 0.2..0.9. Over the 0.6 s it runs through
    // 0.9 of a wave, starting at 0.55.
    view_.glowRing->SetAlpha(Lerp(0.2f, 0.9f, std::sin(3 * kPi * x * kHoldDuration) / 2 + 0.5f));
  });
  // The slot's position is read here, after the flip and the glow, and stays fixed for the flight.
  co_await Fly(slot->WorldPosition());
  co_await Over(kShrinkDuration, [&](float x) { node().SetScale(kLandingScale * (1 - Limited<EaseInBack>(x))); });
  // The slot is filled before the card goes; Destroy stands last because this routine works on
  // that very node.
  onComplete();
  node().Destroy();
}

Routine PowerUpCardAnimator::Flip() {
  co_await Over(kFlipDuration / 2, [&](float x) { node().SetRotation(Euler(0, 90 * EaseInQuad(x), 0)); });
  // At 90 degrees the card is edge-on, so the swap cannot be seen. The second half turns back to 0
  // and not on to 180, which would show the face mirrored.
  view_.cardBack->SetActive(false);
  view_.cardFace->SetActive(true);
  co_await Over(kFlipDuration / 2,
                [&](float x) { node().SetRotation(Euler(0, 90 * (1 - Limited<EaseOutBack>(x)), 0)); });
}

Routine PowerUpCardAnimator::Fly(Vec3 target) {
  const Vec3 start = node().WorldPosition();
  co_await Over(kFlyDuration, [&](float x) {
    node().SetWorldPosition(Lerp(start, target, EaseInOutExpo(x)));
    node().SetScale(Lerp(Vec3(1), kLandingScale, EaseInOutQuad(x)));
    // Two full swings that die away: at x = 0.125 the tilt is 0.875 * 12 = 10.5 degrees, and at x
    // = 1 it is 0, so the card arrives upright.
    node().SetRotation(Euler(0, 0, (1 - x) * std::sin(4 * kPi * x) * kWobbleDegrees));
  });
}

}  // namespace kestrune
