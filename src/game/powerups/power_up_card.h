// The card that shows a granted power-up. It pops up in the middle of the screen, flips over, glows, flies to its slot
// and shrinks into it, in just under two seconds of game time.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/powerups/power_up_registry.h"

namespace kestrune {

class PowerUpCardAnimator final : public Behaviour {
 public:
  // All of it lies below this behaviour's node, which is kFullSize large.
  struct View {
    Ref<Node> cardFace, cardBack;
    Ref<Image> faceBackground, faceIcon, glowRing;
    Ref<Label> faceName;
  };

  static constexpr Vec2 kFullSize{270, 360};

  explicit PowerUpCardAnimator(View view) : view_(std::move(view)) {}

  // When it has landed it calls `onComplete` and destroys its node.
  void Play(const PowerUpData& data, Node& targetSlotRect, Action onComplete);
  // Shows `data` on the card, as it will be when it is played.
  void Dress(const PowerUpData& data);

 private:
  Routine Sequence(Ref<Node> slot, Action onComplete);
  Routine Flip();
  Routine Fly(Vec3 target);

  View view_;
};

// Cards are made under this behaviour's node. With the match's first frame, hidden cards of every type are painted as
// they will look at each size that a card passes through, so that no card stalls a frame on painting itself.
class PowerUpCardSpawner final : public Single<PowerUpCardSpawner> {
 public:
  explicit PowerUpCardSpawner(Template<Ref<PowerUpCardAnimator>> cardPrefab) : cardPrefab_(std::move(cardPrefab)) {}

  void SpawnCard(const PowerUpData& data, Node& targetSlotRect, Action onAnimationComplete) const {
    cardPrefab_(node())->Play(data, targetSlotRect, std::move(onAnimationComplete));
  }

 private:
  void Awake() override { BecomeInstance(); }
  void Start() override;
  void Update() override;

  Template<Ref<PowerUpCardAnimator>> cardPrefab_;
  std::vector<Ref<Node>> samples_;
};

}  // namespace kestrune
